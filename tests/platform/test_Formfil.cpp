// Forms: writing published properties, reading them back through the
// setters in streaming order, and clear errors for every kind of bad form.

#include "platform/EFejl.h"
#include "tests/platform/ProeveKomponenter.h"
#include "platform/TFormLaeser.h"
#include "platform/TFormSkriver.h"
#include "tests/TestHjaelp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace {

// The classes handed to the reader so that it can create objects by class name. Tests whose
// objects already exist leave the list out; a name that is not in it, such as TUkendt in the table
// of errors, is refused.
const QList<const QMetaObject*> Klasser = {&TProeveKomponent::staticMetaObject, &TProeveKontrol::staticMetaObject};

// Decodes UTF-8, so that literals with Danish letters compare correctly as QStrings.
QString Tekst(const char* utf8) { return QString::fromUtf8(utf8); }

class FormTest : public testing::Test {
 protected:
  // The name goes into the first line of the written form, so Forventet depends on it.
  FormTest() { form.setObjectName(QStringLiteral("proeveform")); }

  // Fills the form with the objects that Forventet describes. The order of creation matters,
  // because the objects are written in that order, and the form owns them all. Beta gets no
  // values, which shows what is written for an untouched component.
  void Byg() {
    auto* alfa = new TProeveKomponent(&form);
    alfa->setObjectName(QStringLiteral("Alfa"));
    auto* beta = new TProeveKomponent(&form);
    beta->setObjectName(QStringLiteral("Beta"));
    auto* panel = new TProeveKontrol(&form);
    panel->setObjectName(QStringLiteral("Panel"));
    alfa->SetTal(7);
    alfa->SetLys(lyStaerk);
    alfa->SetFarve(clLime);
    alfa->SetTil(true);
    alfa->SetByte(200);
    alfa->SetTitel(QStringLiteral("It's"));
    alfa->SetLinjer({Tekst("første"), QStringLiteral("to\nlinjer")});
    alfa->SetFont(TFont(QStringLiteral("Tahoma"), -13, clBlack, fsBold | fsItalic));
    // Red is the lowest byte of a colour: red 56, green 34 and blue 12 are written as $00123456.
    alfa->Indstillinger()->SetFarve(RGBFarve(0x56, 0x34, 0x12));
    alfa->SetNabo(beta);
    panel->SetBounds(3, 4, 50, 20);
    panel->SetKomponent(alfa);
  }

  TProeveForm form;
};

// The exact text for what Byg builds, spaces included. Beta shows that a stored default belongs to
// the property and is not simply zero or empty: Tal, Lys, Til and Nabo are left out, while Byte =
// 0, Titel = '' and Linjer = () are written. A quote is doubled inside a text, and a line break
// becomes #10 between two quoted pieces.
const char* const Forventet = R"(object proeveform: TProeveForm
  object Alfa: TProeveKomponent
    Tal = 7
    Lys = lyStaerk
    Farve = clLime
    Til = True
    Byte = 200
    Titel = 'It''s'
    Linjer = (
      'første'
      'to'#10'linjer')
    Font.Name = 'Tahoma'
    Font.Height = -13
    Font.Color = clBlack
    Font.Style = [fsBold, fsItalic]
    Indstillinger.Farve = $00123456
    Nabo = Beta
  end
  object Beta: TProeveKomponent
    Farve = clBlack
    Byte = 0
    Titel = ''
    Linjer = ()
    Font.Name = 'Tahoma'
    Font.Height = -11
    Font.Color = clWindowText
    Font.Style = []
    Indstillinger.Farve = clBlack
  end
  object Panel: TProeveKontrol
    Left = 3
    Top = 4
    Width = 50
    Height = 20
    Komponent = Alfa
  end
end
)";

TEST_F(FormTest, WritesPublishedPropertiesInOrderAndLeavesOutStoredDefaults) {
  Byg();
  EXPECT_EQ(TFormSkriver::Skriv(&form), Tekst(Forventet));
}

// Equal text alone would not prove that ownership and references are right, so the objects are
// checked as well: Nabo and Komponent must point at the new form's own objects, not at those of
// the form that was written.
TEST_F(FormTest, ARoundTripCreatesTheObjectsAndRestoresEveryValue) {
  Byg();
  const QString tekst = TFormSkriver::Skriv(&form);
  TProeveForm ny;
  TFormLaeser::Laes(&ny, tekst, QStringLiteral("test"), Klasser);
  EXPECT_EQ(TFormSkriver::Skriv(&ny), tekst);
  auto* alfa = Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"));
  auto* beta = Barn<TProeveKomponent>(ny, QStringLiteral("Beta"));
  auto* panel = Barn<TProeveKontrol>(ny, QStringLiteral("Panel"));
  // Stops here if an object is missing, since the lines below dereference all three.
  ASSERT_TRUE(alfa && beta && panel);
  EXPECT_EQ(alfa->Owner(), &ny);
  EXPECT_EQ(panel->parentWidget(), &ny);
  EXPECT_EQ(alfa->Nabo(), beta);
  EXPECT_EQ(panel->Komponent(), alfa);
  EXPECT_EQ(alfa->Linjer(), (QStringList{Tekst("første"), QStringLiteral("to\nlinjer")}));
  EXPECT_EQ(alfa->Font(), TFont(QStringLiteral("Tahoma"), -13, clBlack, fsBold | fsItalic));
  EXPECT_EQ(panel->geometry(), QRect(3, 4, 50, 20));
}

// No class list is passed, so Alfa must be found by its name and not created; the count of one
// child confirms it. Setting Font.Style alone must keep the font's name, and Titel, which the text
// does not mention, keeps its value.
TEST_F(FormTest, ReadsIntoObjectsThatExistAndKeepsWhatTheFormDoesNotMention) {
  auto* alfa = new TProeveKomponent(&form);
  alfa->setObjectName(QStringLiteral("Alfa"));
  alfa->SetTitel(QStringLiteral("uberørt"));
  // Also covers a comment after a class name, and list entries separated by a line break or just a
  // space: 'a', 'b' and 'c' become three lines.
  TFormLaeser::Laes(&form, Tekst(R"(
    object proeveform: TProeveForm
      Color = $000000FF
      object Alfa: TProeveKomponent   // already there
        Tal = -5
        Farve = 16711680
        Font.Style = [fsUnderline]
        Indstillinger.Bredde = 9
        Linjer = ('a'
                  'b' 'c')
      end
    end)"),
                    QStringLiteral("test"));
  EXPECT_EQ(form.findChildren<TProeveKomponent*>().size(), 1);
  EXPECT_EQ(form.Color(), clRed);
  EXPECT_EQ(alfa->Tal(), -5);
  // 16711680 is $FF0000, full blue in the third byte, so a decimal number and a colour name can
  // mean the same value.
  EXPECT_EQ(alfa->Farve(), clBlue);
  EXPECT_EQ(alfa->Font().Style(), TFontStyles(fsUnderline));
  EXPECT_EQ(alfa->Font().Name(), QStringLiteral("Tahoma"));
  EXPECT_EQ(alfa->Indstillinger()->Bredde(), 9);
  EXPECT_EQ(alfa->Linjer(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_EQ(alfa->Titel(), Tekst("uberørt"));
}

// The text lists Nabo first and Tal near the end, yet the setters must run in the order in which
// the properties are written out. Nabo names B before B has been read, so the reference can only
// be resolved once B exists.
TEST_F(FormTest, AppliesPropertiesInStreamingOrderWhateverTheOrderWritten) {
  TFormLaeser::Laes(&form, Tekst(R"(object f: TProeveForm
  object A: TProeveKomponent
    Nabo = B
    Titel = 'x'
    Font.Height = -20
    Tal = 3
    tal = 4
    Lys = lyBlank
  end
  object B: TProeveKomponent
    nabo = nil
  end
end)"),
                    QStringLiteral("test"), Klasser);
  auto* a = Barn<TProeveKomponent>(form, QStringLiteral("A"));
  ASSERT_TRUE(a);
  // Both Tal and tal reach the same setter, as names ignore case. The two calls keep their written
  // order, which is why 4 replaces 3.
  EXPECT_EQ(a->Kald, (QStringList{"Tal", "Tal", "Lys", "Titel", "Font", "Nabo"}));
  EXPECT_EQ(a->Tal(), 4) << "the later of two equal places wins";
  EXPECT_EQ(a->Nabo(), Barn<TProeveKomponent>(form, QStringLiteral("B"))) << "a reference forward";
}

TEST_F(FormTest, BinaryDataIsWrittenInLinesOfHexadecimalDigitsAndReadBack) {
  auto* alfa = new TProeveKomponent(&form);
  alfa->setObjectName(QStringLiteral("Alfa"));
  QByteArray data;
  // The values wrap past 255 (37 * 7 = 259 gives 3), so the data holds bytes with the high bit set
  // as well as small ones.
  for (int i = 0; i < 70; ++i) data += char(i * 7);
  alfa->SetData(data);
  const QString skrevet = TFormSkriver::Skriv(&form);
  const QString hex = QString::fromLatin1(data.toHex().toUpper());
  // 70 bytes give 140 digits: two full rows of 64 and a last one of 12, with the closing brace
  // right after the final digit.
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    Data = {\n      %1\n      %2\n      %3}\n")
                                   .arg(hex.mid(0, 64), hex.mid(64, 64), hex.mid(128))))
      << skrevet.toStdString();

  TProeveForm ny;
  TFormLaeser::Laes(&ny, skrevet, QStringLiteral("test"), Klasser);
  EXPECT_EQ(Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"))->Data(), data);
  EXPECT_EQ(TFormSkriver::Skriv(&ny), skrevet);

  // Reads into the Alfa that the first reading created, so the new data must replace the old 70
  // bytes. Digits may be in either case and be split by spaces and line breaks, and another
  // property may follow the brace on the same line.
  TFormLaeser::Laes(&ny, Tekst("object f: TProeveForm\n  object Alfa: TProeveKomponent\n    Data = { 0a Ff\n"
                               "  10 }   Tal = 2\n  end\nend"),
                    QStringLiteral("test"));
  EXPECT_EQ(Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"))->Data(), QByteArray::fromHex("0aff10"));
  EXPECT_EQ(Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"))->Tal(), 2) << "the lines of the data count";
  Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"))->SetData({});
  EXPECT_FALSE(TFormSkriver::Skriv(&ny).contains(QStringLiteral("Data"))) << "no data is the stored default";
}

TEST_F(FormTest, APictureIsStoredAsBinaryDataAndReadBackPixelForPixel) {
  auto* alfa = new TProeveKomponent(&form);
  alfa->setObjectName(QStringLiteral("Alfa"));
  // The factors keep each colour part within a byte: 4 * 60 and 2 * 120 both give 240. The format
  // matters too, because comparing two QImages also compares their formats.
  QImage billede(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) billede.setPixel(x, y, qRgb(x * 60, y * 120, 33));
  alfa->Billede()->Assign(billede);
  const QString skrevet = TFormSkriver::Skriv(&form);
  // 424D is "BM" in hexadecimal, the signature that opens a BMP file.
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    Billede.Data = {\n      424D"))) << skrevet.toStdString();

  TProeveForm ny;
  TFormLaeser::Laes(&ny, skrevet, QStringLiteral("test"), Klasser);
  EXPECT_EQ(Barn<TProeveKomponent>(ny, QStringLiteral("Alfa"))->Billede()->Billede(), billede);
}

// The method is looked up without regard to case, but written back with the spelling of its
// declaration: alfaklik becomes AlfaKlik. Calling the handler shows that it reaches this form,
// which records the sender in Klik.
TEST_F(FormTest, AnEventIsBoundByNameToAMethodOfTheForm) {
  TFormLaeser::Laes(&form, Tekst("object f: TProeveForm\n  object Alfa: TProeveKomponent\n    OnKlik = alfaklik\n"
                                 "  end\n  object Beta: TProeveKomponent\n    OnKlik = nil\n  end\nend"),
                    QStringLiteral("test"), Klasser);
  auto* alfa = Barn<TProeveKomponent>(form, QStringLiteral("Alfa"));
  auto* beta = Barn<TProeveKomponent>(form, QStringLiteral("Beta"));
  ASSERT_TRUE(alfa && beta && alfa->OnKlik);
  EXPECT_FALSE(beta->OnKlik);
  alfa->OnKlik(beta);
  EXPECT_EQ(form.Klik, QList<TObject*>{beta});
  const QString skrevet = TFormSkriver::Skriv(&form);
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    OnKlik = AlfaKlik\n"))) << skrevet.toStdString();
  // One occurrence in the whole text means that Beta's empty event is left out.
  EXPECT_EQ(skrevet.count(QStringLiteral("OnKlik")), 1);

  beta->OnKlik = [](TObject*) {};
  EXPECT_EQ(skrevet, TFormSkriver::Skriv(&form)) << "a handler set in code is no method of the form";
}

// One bad form: navn becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. linje is the line the error must name, counted from 1, and besked is a
// piece of the message that must follow.
struct Fejl {
  const char* navn;
  const char* tekst;
  int linje;
  const char* besked;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
inline void PrintTo(const Fejl& p, std::ostream* os) { *os << p.navn; }

class FormFejlTest : public testing::TestWithParam<Fejl> {};

// FAIL is reached only if the reading succeeds. An exception of another type is not caught here
// and so fails the test too.
TEST_P(FormFejlTest, IsAClearErrorNamingTheLine) {
  const Fejl& f = GetParam();
  TProeveForm form;
  try {
    TFormLaeser::Laes(&form, Tekst(f.tekst), QStringLiteral("test"), Klasser);
    FAIL() << "no error";
  } catch (const EFejl& e) {
    EXPECT_TRUE(e.Besked().startsWith(QStringLiteral("Formen \"test\" kan ikke læses. Linje %1: ").arg(f.linje))) << e.what();
    EXPECT_TRUE(e.Besked().contains(Tekst(f.besked))) << e.what();
  }
}

#define KOMPONENT(linje) "object f: TProeveForm\n  object A: TProeveKomponent\n    " linje "\n  end\nend\n"

// The line is where the reader notices the fault: "Tal =" gives 4, because the next word is the
// end below it. Binary data without a brace gives 3, where it began. In
// BinaryDataRunningIntoTheEnd the e of "end" still passes as a digit, so n is the first character
// refused. 3000000000 is a readable number but too big for Tal, while the twenty nines cannot be
// read as a number at all.
const Fejl Fejlene[] = {
    {"UnknownProperty", KOMPONENT("Tall = 3"), 3, "TProeveKomponent har ingen egenskab ved navn Tall."},
    {"TextForANumber", KOMPONENT("Tal = 'tre'"), 3, "'tre' er ikke en gyldig værdi for Tal."},
    {"NumberOutOfRange", KOMPONENT("Tal = 3000000000"), 3, "3000000000 ligger uden for det tilladte for Tal"},
    {"ByteOutOfRange", KOMPONENT("Byte = -1"), 3, "for Byte (0 til 255)"},
    {"NumberTooLarge", KOMPONENT("Tal = 99999999999999999999"), 3, "for stort"},
    {"NotANumber", KOMPONENT("Tal = 12ab"), 3, "\"12ab\" er ikke et tal."},
    {"UnknownEnumeration", KOMPONENT("Lys = lyGul"), 3, "lyGul er ikke en gyldig værdi for Lys."},
    {"UnknownColour", KOMPONENT("Farve = clLimegreen"), 3, "clLimegreen er ikke navnet på en farve."},
    {"ColourOutOfRange", KOMPONENT("Farve = $100000000"), 3, "uden for det tilladte for Farve"},
    {"NotABoolean", KOMPONENT("Til = Ja"), 3, "Ja er ikke en gyldig værdi for Til."},
    {"UnendedText", KOMPONENT("Titel = 'uafsluttet"), 3, "teksten slutter ikke på linjen."},
    {"BadCharacterCode", KOMPONENT("Titel = 'a'#0"), 3, "\"#0\" er ikke en tegnkode."},
    {"StrayCharacter", KOMPONENT("Tal = 3 %"), 3, "tegnet \"%\" hører ikke hjemme her."},
    {"NoEqualsSign", KOMPONENT("Tal 3"), 3, "forventede \"=\", men fandt 3."},
    {"NoValue", KOMPONENT("Tal ="), 4, "forventede en værdi, men fandt \"end\"."},
    {"NumberInAList", KOMPONENT("Linjer = ('a' 3)"), 3, "forventede \")\", men fandt 3."},
    {"UnknownSetMember", KOMPONENT("Font.Style = [fsFed]"), 3, "fsFed hører ikke til Style."},
    {"ListForASet", KOMPONENT("Font.Style = ('a')"), 3, "er ikke en gyldig værdi for Style."},
    {"PartOfAPlainValue", KOMPONENT("Tal.Hoejde = 1"), 3, "Tal har ingen egenskaber under sig."},
    {"UnknownNestedProperty", KOMPONENT("Indstillinger.Hoejde = 1"), 3, "TProeveIndstillinger har ingen egenskab ved navn Hoejde."},
    {"WholeNestedObject", KOMPONENT("Indstillinger = 3"), 3, "Indstillinger sættes egenskab for egenskab"},
    {"UnknownComponent", KOMPONENT("Nabo = Gamma"), 3, "formen har ingen komponent ved navn Gamma."},
    {"ComponentOfAnotherClass", KOMPONENT("Nabo = f"), 3, "f er ikke en TProeveKomponent og kan ikke bruges som Nabo."},
    {"UnknownClass", KOMPONENT("object B: TUkendt\n    end"), 3, "klassen TUkendt kendes ikke her."},
    {"ExistingObjectOfAnotherClass", "object f: TProeveForm\n  object A: TProeveKomponent\n  end\n  object A: TProeveKontrol\n  end\nend", 4, "A er ikke en TProeveKontrol."},
    {"WrongRoot", "\n\nobject f: TAndenForm\nend", 3, "formen er til en TAndenForm, ikke til en TProeveForm."},
    {"NoObject", "// nothing\n\n", 3, "forventede \"object\", men fandt slutningen af formen."},
    {"MissingEnd", "object f: TProeveForm\n  object A: TProeveKomponent\n    Tal = 1\n  end\n", 5, "men fandt slutningen af formen."},
    {"MoreAfterTheEnd", "object f: TProeveForm\nend\nTal = 3\n", 3, "der står mere efter formens sidste \"end\"."},
    {"NoClass", "object f TProeveForm\nend", 1, "forventede \":\", men fandt \"TProeveForm\"."},
    {"OddBinaryDigits", KOMPONENT("Data = {0A1\n      }"), 4, "de binære data har et ulige antal cifre."},
    {"NoHexadecimalDigit", KOMPONENT("Data = {0A\n      1G}"), 4, "tegnet \"G\" hører ikke hjemme i binære data."},
    {"UnendedBinaryData", "object f: TProeveForm\n  object A: TProeveKomponent\n    Data = {0A\n    0B", 3,
     "de binære data slutter ikke med \"}\"."},
    {"BinaryDataRunningIntoTheEnd", KOMPONENT("Data = {0A"), 4, "tegnet \"n\" hører ikke hjemme i binære data."},
    {"TextForBinaryData", KOMPONENT("Data = '0A'"), 3, "'0A' er ikke en gyldig værdi for Data."},
    {"BinaryDataForANumber", KOMPONENT("Tal = {0A}"), 3, "{…} er ikke en gyldig værdi for Tal."},
    {"PictureThatIsNoBmp", KOMPONENT("Billede.Data = {0A0B}"), 3,
     "Billede.Data: billedet kan ikke læses som BMP: filen er ikke en BMP-fil."},
    {"UnknownMethod", KOMPONENT("OnKlik = BetaKlik"), 3, "formen har ingen metode ved navn BetaKlik til OnKlik."},
    {"MethodOfOtherParameters", KOMPONENT("OnKlik = ForMangeParametre"), 3,
     "OnKlik: metoden ForMangeParametre tager ikke de parametre, som hændelsen giver."},
    {"TextForAMethod", KOMPONENT("OnKlik = 'AlfaKlik'"), 3, "'AlfaKlik' er ikke en gyldig værdi for OnKlik."},
};

INSTANTIATE_TEST_SUITE_P(Form, FormFejlTest, testing::ValuesIn(Fejlene),
                         [](const testing::TestParamInfo<Fejl>& p) { return p.param.navn; });

// The byte F8 can never occur in UTF-8. It stands in a comment, so the encoding must be checked
// for the whole file and not just for the parts that carry values.
TEST(FormFil, AFileThatCannotBeOpenedOrIsNotUtf8IsAnError) {
  TProeveForm form;
  QTemporaryDir mappe;
  EXPECT_THROW(TFormLaeser::LaesFil(&form, mappe.filePath(QStringLiteral("mangler.txt"))), EFejl);
  QFile fil(mappe.filePath(QStringLiteral("latin1.txt")));
  ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
  fil.write("object f: TProeveForm\n  Color = clRed // s\xf8\n end\n");
  fil.close();
  try {
    TFormLaeser::LaesFil(&form, fil.fileName());
    FAIL() << "no error";
  } catch (const EFejl& e) {
    EXPECT_TRUE(e.Besked().contains(QStringLiteral("ikke en tekst i UTF-8"))) << e.what();
  }
  // Opening with WriteOnly empties the file first, so only the text with CRLF line ends is left to
  // read.
  ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
  fil.write("object f: TProeveForm\r\n  Color = clRed\r\nend\r\n");
  fil.close();
  TFormLaeser::LaesFil(&form, fil.fileName());
  EXPECT_EQ(form.Color(), clRed);
}

// Damages a good form in 1500 ways and accepts just two outcomes: it is read, or EFejl is thrown.
// The fixed seed repeats the same damage in every run, so a failure can be reproduced.
TEST(FormFil, DamagedFormsAreErrorsNeverCrashes) {
  TProeveForm kilde;
  kilde.setObjectName(QStringLiteral("f"));
  auto* a = new TProeveKomponent(&kilde);
  a->setObjectName(QStringLiteral("A"));
  a->SetLinjer({QStringLiteral("x'y"), QStringLiteral("z")});
  a->SetNabo(a);
  const QString hel = TFormSkriver::Skriv(&kilde);
  std::mt19937 tilfaeldig(7);
  const QString tegn = QStringLiteral("=.:,[]()'#$-0123456789 \nabcTlyend");
  int fejl = 0;
  for (int n = 0; n < 1500; ++n) {
    QString tekst = hel;
    const int aendringer = 1 + int(tilfaeldig() % 4);
    // An earlier change may have emptied the text, and the remainder by its size below would then
    // divide by zero.
    for (int k = 0; k < aendringer && !tekst.isEmpty(); ++k) {
      const auto sted = qsizetype(tilfaeldig() % std::uint32_t(tekst.size()));
      switch (tilfaeldig() % 3) {
        case 0: tekst.remove(sted, 1 + qsizetype(tilfaeldig() % 5)); break;
        case 1: tekst.insert(sted, tegn[qsizetype(tilfaeldig() % std::uint32_t(tegn.size()))]); break;
        default: tekst.truncate(sted); break;
      }
    }
    // A new form each round keeps objects from an earlier damaged text out of this one.
    TProeveForm form;
    try {
      TFormLaeser::Laes(&form, tekst, QStringLiteral("test"), Klasser);
    } catch (const EFejl&) {
      ++fejl;
    }
  }
  // Not every change is an error, since a lost space or a changed digit can leave a valid form.
  EXPECT_GT(fejl, 500) << "most damage is noticed";
}

}  // namespace
