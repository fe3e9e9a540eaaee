// The program in the desktop's language, in real windows: started under an
// English, a German and a Danish locale, every window and box is opened and
// its title read as the window manager reads it.

#include "tests/e2e/RigtigtVindue.h"

#include <QRegularExpression>

namespace {

using Sprog = RigtigtVindue;

// Without a window manager the insert dialog opens at 8, 8; the laws' button
// is the third picture button of its button bar.
const QPoint LovKnap = QPoint(8, 8) + QPoint(66, 566);
// The setup's "Gem" at the left of the main window's bottom bar.
const QPoint OpstillingGem(36, 545);

struct TTitler {
  const char* lokal;
  QStringList titler;  // Indsæt struktur, Naturlovene, Befolkning, Gem animation, Gem som, a box
};

void PrintTo(const TTitler& t, std::ostream* os) { *os << t.lokal; }

const QStringList Danske = {QStringLiteral("Indsæt struktur"), QStringLiteral("Naturlovene"),
                            QStringLiteral("Befolkning"),      QStringLiteral("Gem animation"),
                            QStringLiteral("Gem som"),         QStringLiteral("Information")};
const QStringList Engelske = {QStringLiteral("Insert Structure"), QStringLiteral("Laws of Nature"),
                              QStringLiteral("Population"),       QStringLiteral("Save Animation"),
                              QStringLiteral("Save As"),          QStringLiteral("Information")};

class SprogTitler : public Sprog, public testing::WithParamInterface<TTitler> {
 protected:
  // The window's title as the window manager reads it.
  QString Titel(const QString& id) {
    const QString linje = Egenskab(id, QStringLiteral("_NET_WM_NAME"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(linje);
    return m.hasMatch() ? m.captured(1) : linje;
  }
  // Waits for the window the index names in the language's titles, reads its title and closes it.
  QString AabnetTitel(int nr) {
    const QString titel = GetParam().titler[nr];
    const QString id = FindVindue(QLatin1Char('^') + QRegularExpression::escape(titel) + QLatin1Char('$'), 10);
    if (id.isEmpty()) {
      ADD_FAILURE() << "no window titled " << titel.toStdString();
      return {};
    }
    return Titel(id);
  }
};

TEST_P(SprogTitler, EveryWindowAndBoxIsTitledInTheDesktopsLanguage) {
  SaetMiljoe(QStringLiteral("LC_ALL"), QString::fromLatin1(GetParam().lokal));
  Start();
  QStringList sete;
  Taster(QStringLiteral("i"));
  sete << AabnetTitel(0);
  KlikSkaerm(LovKnap);
  sete << AabnetTitel(1);
  Tast(QStringLiteral("Escape"));
  Fokus();
  Taster(QStringLiteral("b"));
  sete << AabnetTitel(2);
  Fokus();
  // The menu's last entry.
  Taster(QStringLiteral("m"));
  Tast(QStringLiteral("Up"));
  Tast(QStringLiteral("Return"));
  sete << AabnetTitel(3);
  Tast(QStringLiteral("Escape"));
  Fokus();
  Klik(OpstillingGem);
  sete << AabnetTitel(4);
  Tast(QStringLiteral("Escape"));
  // An empty clipboard pasted: the information box.
  Fokus();
  Tast(QStringLiteral("ctrl+v"));
  sete << AabnetTitel(5);
  Tast(QStringLiteral("Return"));

  EXPECT_EQ(sete, GetParam().titler);
  if (GetParam().titler != Danske) {
    for (const QString& titel : sete) {
      EXPECT_FALSE(titel.contains(QRegularExpression(QStringLiteral("[æøåÆØÅ]")))) << titel.toStdString();
      EXPECT_TRUE(titel == QLatin1String("Information") || !Danske.contains(titel)) << titel.toStdString();
    }
  }
  LukRent();
}

INSTANTIATE_TEST_SUITE_P(Lokaler, SprogTitler,
                         testing::Values(TTitler{"en_GB.UTF-8", Engelske}, TTitler{"de_DE.UTF-8", Engelske},
                                         TTitler{"da_DK.UTF-8", Danske}),
                         [](const testing::TestParamInfo<TTitler>& param) {
                           return QString::fromLatin1(param.param.lokal).section(QLatin1Char('.'), 0, 0).toStdString();
                         });

}  // namespace
