// Setup files through the universe control: saving byte for byte, loading
// onto the screen, and every damaged file or failed save told to the user
// with nothing lost.

#include "platform/EFejl.h"
#include "tests/motor/GitterHjaelp.h"
#include "motor/Katalog.h"
#include "universe/TGrundElement.h"
#include "tests/TestHjaelp.h"
#include "tests/universe/UniversFil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using OpstillingsFilTest = UniversFilTest;

TEST_F(OpstillingsFilTest, SavesEntry1ByteForByteAndLeavesTheUniverseAsItWas) {
  univers->makeStruktur(1);
  const QImage foer = univers->Billede().copy();
  univers->GemOpstilling(Sti("en.clv"));
  // The file holds the number of columns, the number of rows and then one "column,row" line for
  // each living cell, ordered by column and then row. Lines end in CR LF whatever the platform.
  // The 8 cells of entry 1 give 10 lines.
  EXPECT_EQ(Laes(Sti("en.clv")), QByteArray("45\r\n31\r\n5,5\r\n5,6\r\n5,7\r\n6,3\r\n6,9\r\n7,5\r\n7,6\r\n7,7\r\n"));
  EXPECT_EQ(univers->Billede(), foer);
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));

  // Saving over an existing, longer file replaces all of it.
  univers->makeStruktur(-1);
  univers->GemOpstilling(Sti("en.clv"));
  // The universe is empty here because -1 is not in the catalogue. Its size is still written, and
  // had the new text merely been laid over the start of the old file, the eight cell lines would
  // remain.
  EXPECT_EQ(Laes(Sti("en.clv")), QByteArray("45\r\n31\r\n"));
}

TEST_F(OpstillingsFilTest, ALoadGivesBackTheSavedPatternOnScreenWithTheCounterAtZero) {
  Moenster();
  const QString foer = ::Moenster(univers->Gitter());
  const QImage billede = univers->Billede().copy();
  univers->GemOpstilling(Sti("stempel.clv"));

  // Clears both the cells and the screen first, so the equal pattern and image below must come
  // from the load.
  univers->initFelter();
  univers->Repaint();
  univers->HentOpstilling(Sti("stempel.clv"));
  EXPECT_EQ(::Moenster(univers->Gitter()), foer);
  EXPECT_EQ(univers->Billede(), billede);
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));

  // Saving what was just loaded must give the same bytes, which shows that a round trip neither
  // loses nor reorders anything.
  univers->GemOpstilling(Sti("igen.clv"));
  EXPECT_EQ(Laes(Sti("igen.clv")), Laes(Sti("stempel.clv")));
}

TEST_F(OpstillingsFilTest, AFileFromASmallerUniverseLiesTopLeftInTheSameCells) {
  // 128 x 222 pixels give 8 x 10 cells, just enough for entry 1, whose cells reach column 7 and
  // row 9. The start of the saved file confirms the size.
  hovedvindue.resize(8 * 16, 10 * 16 + 62);
  univers->makeStruktur(1);
  univers->GemOpstilling(Sti("lille.clv"));
  ASSERT_TRUE(Laes(Sti("lille.clv")).startsWith("8\r\n10\r\n"));

  // Back to 45 x 31: 724 / 16 is 45.25 and (561 - 62) / 16 is about 31.2, and parts of a cell do
  // not count.
  hovedvindue.resize(724, 561);
  univers->HentOpstilling(Sti("lille.clv"));
  ASSERT_EQ(univers->Gitter().AntalVandret(), 45);
  // The expected grid is built straight from the catalogue's coordinates. A load that centred the
  // pattern in the larger universe would fail.
  TGitter forventet;
  forventet.initFelter(45, 31);
  PlacerCeller(forventet, Struktur(1)->celler);
  forventet.opdaterFelter();
  EXPECT_EQ(::Moenster(univers->Gitter()), ::Moenster(forventet));
}

TEST_F(OpstillingsFilTest, AFileFromALargerUniverseIsRefusedEvenWhenItsCellsWouldFit) {
  // Each file is one too large in a single direction, while its only cell, 1,1, would fit
  // anywhere. The two size lines alone decide.
  for (const char* tekst : {"46\r\n31\r\n1,1\r\n", "45\r\n32\r\n1,1\r\n"}) {
    SCOPED_TRACE(tekst);
    ModalBokse bokse;
    Moenster();
    univers->HentOpstilling(Skriv("stor.clv", tekst));
    EXPECT_EQ(bokse.Tekster(), QStringList{QStringLiteral("Der er ikke felter nok til strukturen.")});
    EXPECT_TRUE(TomtUnivers());
    EXPECT_TRUE(TomSkaerm());
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
  }
}

// filnavn has a default, so a case gives it only when the file's name matters, as in the one with
// percent signs.
struct Skade {
  const char* navn;
  QByteArray indhold;
  QString besked;  // after the file's path
  const char* filnavn = "skadet.clv";
};

void PrintTo(const Skade& s, std::ostream* os) { *os << s.navn; }

class Skader : public OpstillingsFilTest, public testing::WithParamInterface<Skade> {};

TEST_P(Skader, AreReportedWithFileLineAndTextAndLeaveTheUniverseEmpty) {
  Moenster();
  const QString sti = Skriv(GetParam().filnavn, GetParam().indhold);
  try {
    univers->HentOpstilling(sti);
    // Reached only if no error was thrown. Without it the message check in the catch block would
    // be skipped unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    // The single arg() call does not search the inserted path again, and the case's text is
    // appended afterwards. So the %1 in the file name 100%2 %1.clv and the one in its content both
    // stay as they are.
    EXPECT_EQ(fejl.Besked(), QStringLiteral("Fejl i filen \"%1\", ").arg(QDir::toNativeSeparators(sti)) + GetParam().besked);
  }
  EXPECT_TRUE(TomtUnivers());
  EXPECT_TRUE(TomSkaerm()) << "no cell of the file is shown";
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
}

INSTANTIATE_TEST_SUITE_P(
    OpstillingsFil, Skader,
    testing::Values(
        Skade{"EmptyFile", "", QStringLiteral("linje 1: \"\" er ikke et helt tal.")},
        Skade{"Letters", "45\r\n31\r\n5,5\r\nfem,6\r\n", QStringLiteral("linje 4: \"fem\" er ikke et helt tal.")},
        Skade{"Spaces", "45\r\n31\r\n5 ,5\r\n", QStringLiteral("linje 3: \"5 \" er ikke et helt tal.")},
        Skade{"BlankLastLine", "45\r\n31\r\n5,5\r\n6,6\r\n\r\n", QStringLiteral("linje 5: \"\" er ikke et helt tal.")},
        Skade{"NoComma", "45\r\n31\r\n5,5\r\n56\r\n", QStringLiteral("linje 4: \"\" er ikke et helt tal.")},
        Skade{"Overflow", "45\r\n4294967327\r\n", QStringLiteral("linje 2: \"4294967327\" er et for stort tal.")},
        Skade{"NegativeColumns", "-5\r\n-7\r\n",
              QStringLiteral("linje 1: \"-5\" er ikke et antal kolonner; det kan ikke være negativt.")},
        Skade{"NegativeRows", "45\r\n-7\r\n",
              QStringLiteral("linje 2: \"-7\" er ikke et antal rækker; det kan ikke være negativt.")},
        Skade{"ThreeFourFive", "45\r\n31\r\n3,4,5\r\n",
              QStringLiteral("linje 3: \"3,4,5\" nævner feltet 3,45, som ikke findes i universet på 45 × 31 felter.")},
        Skade{"BeyondTheGrid", "45\r\n31\r\n5,5\r\n46,31\r\n",
              QStringLiteral("linje 4: \"46,31\" nævner feltet 46,31, som ikke findes i universet på 45 × 31 felter.")},
        Skade{"ControlCharactersAndALongText",
              "45\r\n31\r\n1,\x1b[2J" + QByteArray(100, '7') + "\r\n",
              QStringLiteral("linje 3: \"\\u001B[2J777777777777777777777777777777777777\u2026\" er ikke et helt tal.")},
        // Percent signs are the message's own placeholders; from a file they stay text.
        Skade{"PercentSignsInNameAndText", "45\r\n31\r\n%1,%2\r\n", QStringLiteral("linje 3: \"%1\" er ikke et helt tal."),
              "100%2 %1.clv"}),
    [](const auto& p) { return std::string(p.param.navn); });

TEST_F(OpstillingsFilTest, AFileThatCannotBeOpenedIsNamedAndLeavesTheUniverseEmpty) {
  Moenster();
  const QString sti = Sti("findes-ikke.clv");
  try {
    univers->HentOpstilling(sti);
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(fejl.Besked().startsWith(QStringLiteral("Filen \"%1\" kunne ikke åbnes: ").arg(sti))) << fejl.what();
  }
  EXPECT_TRUE(TomtUnivers());
  // The universe is emptied although the file never opened, so for setup files the emptying comes
  // before the opening.
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
}

// A setup file empties the universe before it is read; a pattern changes
// it only when it reads.
TEST_F(OpstillingsFilTest, AFileAboveTheLimitIsRefusedAtOnce) {
  for (const char* navn : {"stor.clv", "stor.rle"}) {
    SCOPED_TRACE(navn);
    Moenster();
    QFile fil(Sti(navn));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    // 2^30 bytes is 16 times the limit of 64 MB. The zero bytes are not valid in either format, so
    // getting the size message and no line error shows that the limit is checked before the
    // content.
    ASSERT_TRUE(fil.resize(qint64(1) << 30));  // no data blocks: it costs nothing
    fil.close();
    try {
      if (QByteArray(navn).endsWith(".rle")) univers->HentRle(fil.fileName());
      else univers->HentOpstilling(fil.fileName());
      ADD_FAILURE() << "no error";
    } catch (const EFejl& fejl) {
      EXPECT_EQ(fejl.Besked(), QStringLiteral("Filen \"%1\" er for stor (1 GB) til at blive læst; den må højst fylde 64 MB.")
                                   .arg(fil.fileName()));
    }
    if (QByteArray(navn).endsWith(".rle")) {
      EXPECT_TRUE(Uaendret());
    } else {
      EXPECT_TRUE(TomtUnivers());
      EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
    }
  }
}

TEST_F(OpstillingsFilTest, ASaveThatCannotStartIsReported) {
  // Two ways to fail: a folder that does not exist, and a path that is itself a folder.
  for (const QString& sti : {Sti("mangler/x.clv"), mappe.path()}) {
    SCOPED_TRACE(sti.toStdString());
    try {
      univers->GemOpstilling(sti);
      ADD_FAILURE() << "no error";
    } catch (const EFejl& fejl) {
      EXPECT_TRUE(fejl.Besked().startsWith(QStringLiteral("Filen \"%1\" kunne ikke gemmes: ").arg(sti))) << fejl.what();
    }
  }
}

TEST_F(OpstillingsFilTest, ASaveTheDiskCannotKeepIsReportedAndTheOldFileStays) {
  univers->makeStruktur(1);
  for (const char* navn : {"gammel.clv", "gammel.rle"}) {
    SCOPED_TRACE(navn);
    const QString sti = Skriv(navn, "gammel");
    // Created after the old file is written, so that only the save under test meets the failing
    // disk. It ends with the pass, before the next old file is written.
    SynkFejler disk;
    try {
      if (QByteArray(navn).endsWith(".rle")) univers->GemRle(sti);
      else univers->GemOpstilling(sti);
      ADD_FAILURE() << "no error";
    } catch (const EFejl& fejl) {
      EXPECT_EQ(fejl.Besked(), QStringLiteral("Filen \"%1\" kunne ikke gemmes: drevet kunne ikke læses eller skrives.").arg(sti));
    }
    EXPECT_EQ(Laes(sti), QByteArray("gammel"));
  }
  // Hidden files are included because a temporary file may have a name that starts with a dot.
  EXPECT_EQ(QDir(mappe.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("gammel.clv"), QStringLiteral("gammel.rle")}))
      << "no temporary file left behind";
}

// Files may grow no larger than a limit while it lives, as on a full disk.
class Filgraense {
 public:
  // The old limit is stored first, as the destructor needs it. Exceeding the limit raises SIGXFSZ,
  // which by default ends the process, so the signal is ignored before the limit is lowered; the
  // write then fails with an ordinary error. Only the soft limit changes, since a lowered hard
  // limit could not be raised again without privileges.
  explicit Filgraense(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FFoer);
    FSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit ny = FFoer;
    ny.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &ny);
  }
  // Undoes the constructor in reverse, so the low limit is never in force with the default signal
  // handling. Both settings belong to the whole process, so keep the object's life short.
  ~Filgraense() {
    setrlimit(RLIMIT_FSIZE, &FFoer);
    std::signal(SIGXFSZ, FSignal);
  }

 private:
  rlimit FFoer{};
  void (*FSignal)(int) = nullptr;
};

TEST_F(OpstillingsFilTest, ASaveThatFailsHalfwayLeavesTheOldFileAsItWas) {
  const QByteArray gammel("3\r\n3\r\n2,2\r\n");
  const QString sti = Skriv("gammel.clv", gammel);
  // Fills all 1395 cells. The shortest cell line, 1,1 with CR LF, is 5 bytes, so the file needs at
  // least 6975 bytes and must hit the limit of 1000 while being written.
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j) univers->saetFelt(i, j, true);
  try {
    // Declared inside the try block, so the old limit is back before the catch block runs and
    // before the files are checked.
    Filgraense graense(1000);
    univers->GemOpstilling(sti);
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    EXPECT_TRUE(fejl.Besked().startsWith(QStringLiteral("Filen \"%1\" kunne ikke gemmes: ").arg(sti))) << fejl.what();
  }
  EXPECT_EQ(Laes(sti), gammel);
  EXPECT_EQ(QDir(mappe.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("gammel.clv")})
      << "no temporary file left behind";
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0")) << "the universe is not changed by saving";
}

}  // namespace
