#pragma once
// The committed inputs of one fuzzer (its corpus and the inputs that once
// broke a reader), by their path below the fuzz folder.

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline std::vector<std::pair<QString, QByteArray>> Inddata(const char* fuzzer) {
  std::vector<std::pair<QString, QByteArray>> filer;
  for (const char* undermappe : {"corpus/", "regression/"}) {
    const QDir mappe(QStringLiteral(CELVARIA_FUZZ_MAPPE "/") + QString::fromLatin1(undermappe) +
                     QString::fromLatin1(fuzzer));
    for (const QString& navn : mappe.entryList(QDir::Files)) {
      QFile fil(mappe.filePath(navn));
      EXPECT_TRUE(fil.open(QIODevice::ReadOnly)) << navn.toStdString();
      filer.emplace_back(QString::fromLatin1(undermappe) + QString::fromLatin1(fuzzer) + QLatin1Char('/') + navn,
                         fil.readAll());
    }
  }
  return filer;
}
