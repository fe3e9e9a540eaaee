// formtekster <output.cpp> <form>...: the texts the forms show, as C++ that
// lupdate reads, each in the context of its form's class, where the form
// reader looks them up (platform/TFormLaeser.cpp).

#include "platform/EFejl.h"
#include "platform/FormEgenskaber.h"
#include "platform/TFormLaeser.h"

#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray CStreng(const QString& tekst) {
  QByteArray ud = "\"";
  for (const char c : tekst.toUtf8()) {
    if (c == '"' || c == '\\') ud += '\\';
    if (c == '\n') {
      ud += "\\n";
      continue;
    }
    ud += c;
  }
  return ud + '"';
}

void Tekster(const TFormObjekt& objekt, const QByteArray& kontekst, QByteArray& ud) {
  for (const TFormTildeling& t : objekt.Tildelinger) {
    if (!FormEgenskaber::ErVistTekst(t)) continue;
    const QStringList tekster = t.Vaerdi.Art == TFormVaerdi::vaListe ? t.Vaerdi.Elementer : QStringList{t.Vaerdi.Tekst};
    for (const QString& tekst : tekster)
      if (!tekst.isEmpty()) ud += "    QT_TRANSLATE_NOOP(" + kontekst + ", " + CStreng(tekst) + "),\n";
  }
  for (const TFormObjekt& barn : objekt.Boern) Tekster(barn, kontekst, ud);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "brug: formtekster <ud.cpp> <form>...\n");
    return 2;
  }
  QByteArray ud =
      "// Made by formtekster from the form files; read by lupdate only.\n"
      "static const char* const FormTekster[] = {\n";
  try {
    for (int i = 2; i < argc; ++i) {
      const TFormObjekt form = TFormLaeser::FortolkFil(QString::fromLocal8Bit(argv[i]));
      Tekster(form, CStreng(form.Klasse), ud);
    }
  } catch (const EFejl& fejl) {
    std::fprintf(stderr, "formtekster: %s\n", qPrintable(fejl.Besked()));
    return 1;
  }
  ud += "};\n";
  QSaveFile fil(QString::fromLocal8Bit(argv[1]));
  if (!fil.open(QIODevice::WriteOnly) || fil.write(ud) != ud.size() || !fil.commit()) {
    std::fprintf(stderr, "formtekster: %s kan ikke skrives.\n", argv[1]);
    return 1;
  }
  return 0;
}
