// Plaintext and Life 1.06 patterns through the universe control: loaded
// onto the screen with the counter at 0, too large for the universe told
// with the information box, damaged files and texts told with the file or
// the clipboard and the line, and a clipboard text's format told from the
// text.

#include "platform/EFejl.h"
#include "universe/MoensterFil.h"
#include "universe/RleFil.h"
#include "tests/TestHjaelp.h"
#include "tests/universe/UniversFil.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Adds two things to the shared fixture: the text a correctly loaded glider must give, and a way
// to turn a load's error into text so that it can be compared in one expression.
class MoensterFilTest : public UniversFilTest {
 protected:
  // The error a load raises, or an empty text.
  QString Fejl(const std::function<void()>& hent) {
    // Only EFejl becomes text; another exception passes through and fails the test. An empty
    // result means that nothing was thrown, so comparing it with an expected message also catches
    // a missing error.
    try {
      hent();
    } catch (const EFejl& fejl) {
      return fejl.Besked();
    }
    return {};
  }
  // A glider at the top-left corner of the 45 x 31 cells.
  QString Glider;

  // The expected text comes from a grid of its own, with no loader involved. It has the control's
  // 45 x 31 cells, since the text is compared with one made from the control's whole grid. The ::
  // picks the free function, which the fixture's own Moenster() would otherwise hide.
  MoensterFilTest() {
    TGitter g;
    g.initFelter(45, 31);
    SaetMoenster(g, ".O\n..O\nOOO");
    Glider = ::Moenster(g);
  }
};

TEST_F(MoensterFilTest, BothFormatsLoadOntoTheScreenWithTheCounterAtZero) {
  // Both files hold the same glider. The .lif coordinates start at -4 in both directions, and the
  // load moves the pattern to the top-left corner by adding 5: -3 -4 becomes cell (2,1) and -4 -2
  // becomes (1,3).
  const struct {
    const char* navn;
    QByteArray indhold;
    std::function<void(TGrundElement*, const QString&)> hent;
  } filer[] = {
      {"glider.cells", "!Name: Glider\r\n.O\r\n..O\r\nOOO\r\n",
       [](TGrundElement* u, const QString& f) { u->HentTekstmoenster(f); }},
      {"glider.lif", "#Life 1.06\n-3 -4\n-2 -3\n-4 -2\n-3 -2\n-2 -2\n",
       [](TGrundElement* u, const QString& f) { u->HentLife106(f); }},
  };
  // The RLE load supplies the reference image. It is copied because the control goes on drawing
  // during the loop.
  univers->HentRle(Skriv("glider.rle", "x = 3, y = 3\r\nbo$2bo$3o!\r\n"));
  const QImage billede = univers->Billede().copy();
  for (const auto& f : filer) {
    SCOPED_TRACE(f.navn);
    // Comes before each load so that the glider from the RLE load or the previous pass cannot be
    // mistaken for the result of this one.
    Moenster();
    f.hent(univers, Skriv(f.navn, f.indhold));
    EXPECT_EQ(::Moenster(univers->Gitter()), Glider);
    EXPECT_EQ(univers->Billede(), billede) << "drawn as the same glider from RLE";
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));
  }
}

TEST_F(MoensterFilTest, APatternLargerThanTheUniverseLeftSoChangesNothing) {
  // One cell too many in each direction: 46 columns against 45, and rows -31 to 0, which are 32
  // against 31.
  const std::string bred(46, 'O');
  const struct {
    const char* navn;
    QByteArray indhold;
    std::function<void(TGrundElement*, const QString&)> hent;
  } filer[] = {
      {"bred.cells", QByteArray::fromStdString(bred), [](TGrundElement* u, const QString& f) { u->HentTekstmoenster(f); }},
      {"hoej.lif", "#Life 1.06\n0 0\n0 -31\n", [](TGrundElement* u, const QString& f) { u->HentLife106(f); }},
  };
  for (const auto& f : filer) {
    SCOPED_TRACE(f.navn);
    ModalBokse bokse;
    Moenster();
    f.hent(univers, Skriv(f.navn, f.indhold));
    // The user is asked about a smaller cell size, and says no.
    ASSERT_EQ(bokse.Tekster().size(), 1);
    EXPECT_TRUE(bokse.Tekster()[0].contains(QStringLiteral("passer ikke i universet"))) << bokse.Tekster()[0].toStdString();
    EXPECT_TRUE(Uaendret());
  }
}

// navn serves three purposes: it is the file's name on disk, its ending chooses the loader, and it
// becomes the test's name.
struct Skade {
  const char* navn;
  QByteArray indhold;
  QString besked;  // after "Fejl i filen "<name>", "
};
void PrintTo(const Skade& s, std::ostream* os) { *os << s.navn; }

class MoensterSkader : public MoensterFilTest, public testing::WithParamInterface<Skade> {};

TEST_P(MoensterSkader, AreReportedWithFileLineAndWhatIsWrongAndLeaveTheUniverseAsItWas) {
  Moenster();
  const QString navn = QString::fromLatin1(GetParam().navn);
  const QString sti = Skriv(GetParam().navn, GetParam().indhold);
  // The ending in the case's name picks the loader; whatever is not .cells is read as Life 1.06.
  const QString fejl = Fejl([&] {
    if (navn.endsWith(QStringLiteral(".cells"))) univers->HentTekstmoenster(sti);
    else univers->HentLife106(sti);
  });
  // arg() fills in the path before the case's text is appended, so a percent sign in that text is
  // never taken for a placeholder.
  EXPECT_EQ(fejl, QStringLiteral("Fejl i filen \"%1\", ").arg(QDir::toNativeSeparators(sti)) + GetParam().besked);
  EXPECT_TRUE(Uaendret()) << "no cell of the file is shown";
}

INSTANTIATE_TEST_SUITE_P(
    MoensterFil, MoensterSkader,
    testing::Values(
        Skade{"stjerne.cells", "!Name: x\r\n.O\r\n..*\r\n",
              QStringLiteral("linje 3: tegnet \"*\" hører ikke til et tekstmønster, hvor . er et tomt felt og O et "
                             "levende.")},
        Skade{"kontroltegn.cells", "O\x1bO", QStringLiteral("linje 1: tegnet \"\\u001B\" hører ikke til et tekstmønster, "
                                                            "hvor . er et tomt felt og O et levende.")},
        Skade{"tom.lif", "", QStringLiteral("linje 1: overskriften \"#Life 1.06\" mangler.")},
        Skade{"uden.lif", "0 0\n", QStringLiteral("linje 1: \"0 0\" er ikke overskriften \"#Life 1.06\", som skal "
                                                  "stå først.")},
        Skade{"tre.lif", "#Life 1.06\n1 2 3\n",
              QStringLiteral("linje 2: \"1 2 3\" er ikke et felts to koordinater \"x y\".")},
        Skade{"bogstav.lif", "#Life 1.06\n1 y\n", QStringLiteral("linje 2: \"y\" er ikke et helt tal.")},
        Skade{"stort.lif", "#Life 1.06\n1 99999999999\n",
              QStringLiteral("linje 2: \"99999999999\" er et for stort tal.")},
        Skade{"vidt.lif", "#Life 1.06\n-2000000000 0\n2000000000 0\n",
              QStringLiteral("linje 3: med feltet \"2000000000 0\" bliver mønstret bredere eller højere, end noget "
                             "univers kan være.")}),
    [](const auto& p) {
      // Test names may hold only letters, digits and underscores, so tre.lif becomes tre_lif. The
      // names must also stay different from each other.
      std::string navn = p.param.navn;
      for (char& c : navn)
        if (c == '.') c = '_';
      return navn;
    });

TEST_F(MoensterFilTest, AClipboardTextIsReadInItsOwnFormat) {
  // Three spellings of one glider, each with the mark its format is known by: the x = header, a
  // line starting with !, and the #Life line. The Life cells start at -1, so adding 2 turns 0 -1
  // into cell (2,1).
  const char* const tekster[] = {"x = 3, y = 3\nbo$2bo$3o!\n", "!Name: Glider\n.O\n..O\nOOO\n",
                                 "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n"};
  for (const char* tekst : tekster) {
    SCOPED_TRACE(tekst);
    Moenster();
    univers->IndsaetMoenster(tekst, UdklipsholderSted());
    EXPECT_EQ(::Moenster(univers->Gitter()), Glider);
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));
  }
  // An RLE text's rule goes to the owner, as from a file.
  EXPECT_EQ(univers->IndsaetMoenster("x = 1, y = 1, rule = B36/S23\no!", UdklipsholderSted()).art, raUkendt);

  // Errors name the clipboard and the line.
  EXPECT_EQ(Fejl([&] { univers->IndsaetMoenster("!x\n.O\n.Q\n", UdklipsholderSted()); }),
            QStringLiteral("Fejl i teksten fra udklipsholderen, linje 3: tegnet \"Q\" hører ikke til et tekstmønster, "
                           "hvor . er et tomt felt og O et levende."));
  // This cell comes from the one-cell RLE text above, so an unknown rule does not stop the pattern
  // from being loaded.
  EXPECT_TRUE(univers->Gitter().Lever(1, 1)) << "the universe stays as it was";
  // The rejected text has a valid living cell at (2,1) before its bad third line. A count of 1
  // shows that nothing of it reached the universe.
  EXPECT_EQ(univers->Gitter().Levende(), 1);
}

TEST_F(MoensterFilTest, AClipboardTextInNoKnownFormatIsToldSoAndLeavesTheUniverseAsItWas) {
  Moenster();
  // The sentence has none of the marks that the three formats start with. The message therefore
  // names no line, but tells how each format begins.
  EXPECT_EQ(Fejl([&] { univers->IndsaetMoenster("Et svævefly ser sådan ud.", UdklipsholderSted()); }),
            QStringLiteral("Celvaria kender ikke formatet af teksten fra udklipsholderen. Et RLE-mønster begynder med "
                           "overskriften \"x = …, y = …\", et tekstmønster med ! eller rækker af . og O, og et Life "
                           "1.06-mønster med linjen \"#Life 1.06\"."));
  EXPECT_TRUE(Uaendret()) << "nothing to take back either";
}

}  // namespace
