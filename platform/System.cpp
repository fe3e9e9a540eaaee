#include "platform/System.h"

#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace {
constexpr int NavneBuffer = 255;
}

QString BrugerNavn() {
#ifdef Q_OS_WIN
  wchar_t buffer[NavneBuffer];
  DWORD laengde = NavneBuffer;
  if (!GetUserNameW(buffer, &laengde) || laengde == 0) return {};
  return QString::fromWCharArray(buffer, int(laengde) - 1);
#else
  long stoerrelse = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(stoerrelse > 0 ? std::size_t(stoerrelse) : 16384);
  passwd post{};
  passwd* resultat = nullptr;
  if (getpwuid_r(geteuid(), &post, buffer.data(), buffer.size(), &resultat) != 0 || !resultat || !post.pw_name)
    return {};
  const QString navn = QString::fromLocal8Bit(post.pw_name);
  return navn.size() < NavneBuffer ? navn : QString();
#endif
}

QString DokumentMappe() {
#ifdef Q_OS_WIN
  wchar_t buffer[MAX_PATH + 1];
  if (!SHGetSpecialFolderPathW(nullptr, buffer, CSIDL_PERSONAL, FALSE)) return {};
  return QString::fromWCharArray(buffer);
#else
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
}
