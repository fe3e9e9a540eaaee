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

// The menu "Mere" opens over the universe's right part, above its button:
// its light face shows at this point of the client area.
const QPoint IMenuen(660, 470);

class SprogTitler : public Sprog, public testing::WithParamInterface<TTitler> {
 protected:
  QString Moenster(int nr) const {
    return QLatin1Char('^') + QRegularExpression::escape(GetParam().titler[nr]) + QLatin1Char('$');
  }
  // Waits for the window with the language's nr-th title, gives it the
  // keyboard and reads its title as the window manager reads it.
  QString Aabnet(int nr) {
    const QString id = FindVindue(Moenster(nr), 10);
    if (id.isEmpty()) return {};
    Fokus(id);
    const QString linje = Egenskab(id, QStringLiteral("_NET_WM_NAME"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(linje);
    return m.hasMatch() ? m.captured(1) : linje;
  }
  // Closes a dialog with Escape and waits until it has gone.
  void LukMedEscape(int nr) {
    Tast(QStringLiteral("Escape"));
    EXPECT_TRUE(VentSkjult(Moenster(nr))) << GetParam().titler[nr].toStdString();
  }
};

TEST_P(SprogTitler, EveryWindowAndBoxIsTitledInTheDesktopsLanguage) {
  SaetMiljoe(QStringLiteral("LC_ALL"), QString::fromLatin1(GetParam().lokal));
  Start();
  QStringList sete;
  Taster(QStringLiteral("i"));
  sete << Aabnet(0);
  KlikSkaerm(LovKnap);
  sete << Aabnet(1);
  Fokus();
  Taster(QStringLiteral("b"));
  sete << Aabnet(2);
  Fokus();
  Taster(QStringLiteral("m"));
  VentPaaSkaerm([this](const QImage& s) { return qGray(Farve(s, IMenuen)) > 200; }, 5000);
  // The menu's last entry.
  Tast(QStringLiteral("Up"));
  Tast(QStringLiteral("Return"));
  sete << Aabnet(3);
  LukMedEscape(3);
  Fokus();
  Klik(OpstillingGem);
  sete << Aabnet(4);
  LukMedEscape(4);
  // An empty clipboard pasted: the information box.
  Fokus();
  Tast(QStringLiteral("ctrl+v"));
  sete << Aabnet(5);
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
