// libFuzzer target: any bytes read as a Life 1.06 pattern into a 45 x 31 universe.

#include "fuzz/TjekLife106.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fejl = TjekLife106(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fejl.empty()) {
    std::fprintf(stderr, "%s\n", fejl.c_str());
    std::abort();
  }
  return 0;
}
