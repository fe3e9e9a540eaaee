// libFuzzer target: any bytes loaded as an image-list strip and its count
// file, in memory (the layout is in TjekHentListe.h).

#include "fuzz/TjekHentListe.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fejl = TjekHentListe(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fejl.empty()) {
    std::fprintf(stderr, "%s\n", fejl.c_str());
    std::abort();
  }
  return 0;
}
