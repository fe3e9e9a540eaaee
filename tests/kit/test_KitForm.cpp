// The kit's classes in forms: what they publish, in which order, what a
// form leaves out, and a stored preset meeting the properties around it.

#include "kit/CompoTekst.h"
#include "kit/Felter.h"
#include "platform/TForm.h"
#include "platform/FormEgenskaber.h"
#include "platform/TFormLaeser.h"
#include "platform/TFormSkriver.h"
#include "platform/EFejl.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The names come out in the order in which Publicerede gives the properties, so comparing this
// list with an expected one checks the streaming order as well as which properties are published.
QStringList Navne(const QMetaObject* klasse) {
  QStringList navne;
  for (const QMetaProperty& e : FormEgenskaber::Publicerede(klasse)) navne << QLatin1String(e.name());
  return navne;
}

// The start that the four frame classes share. A property added to, removed from or moved in
// TXRamme changes this one list, and the tests for its descendants follow.
const QStringList RammensEgne = {"Bredde", "RifleBredde", "Dybde", "Farve", "Art", "FarveSkygge", "FarveLys", "Omrids"};

// Comparing whole lists pins the place of the inherited names: a descendant's own properties must
// follow the eight of TXRamme, never stand among them.
TEST(KitForm, FramesPublishTheirSettingsAncestorsFirst) {
  EXPECT_EQ(Navne(&TXRamme::staticMetaObject), RammensEgne);
  EXPECT_EQ(Navne(&TXKnabRamme::staticMetaObject), RammensEgne + QStringList{"FeltFarve"});
  EXPECT_EQ(Navne(&TXCompoRamme::staticMetaObject),
            (RammensEgne + QStringList{"NytClientRekt", "AfstandVandret", "AfstandLodret", "EkstraHojre",
                                       "EkstraNede", "EkstraVenstre", "EkstraOppe", "TilpasAlign"}));
  EXPECT_EQ(Navne(&TXFeltRamme::staticMetaObject),
            (RammensEgne + QStringList{"FeltFarve", "FarveFelt", "AktivFarve", "OverFarve", "AfstandVandret",
                                       "AfstandLodret", "TilpasAlign"}));
}

// The order matters beyond looks. RulBarType is a preset that sets other properties when it is
// read, so which names stand before and after it decides which stored values survive.
TEST(KitForm, TextPainterAndScrollBarPublishInStreamingOrder) {
  EXPECT_EQ(Navne(&TCompoTekst::staticMetaObject),
            (QStringList{"AlignVandret", "AlignLodret", "MargenOppe", "MargenNede", "MargenVenstre", "MargenHojre",
                         "LinieAfstand", "OpdelTekst", "AktivVandret", "AktivLodret", "Genkey", "LodretTekst",
                         "FontAktiv", "FontOver", "FontInAktiv", "FontDybde", "TypeTekst", "Normal", "Aktiv", "Over",
                         "OverAktiv", "Inaktiv", "DybdeLodret", "DybdeVandret"}));
  EXPECT_EQ(Navne(&TRulBar::staticMetaObject),
            (QStringList{"Bredde", "MinKnabHojde", "MaxInterval", "Position", "Ramme", "KnabRamme", "KnabberRamme",
                         "BandFarve", "Reaktion", "Frekvens", "RulBarType", "StartTid", "MoveTid", "MedTimer",
                         "Orientering", "Afstand", "MedMark", "MarkFarve"}));
}

// The four lines that a font property takes in a form text, in the order the writer gives them.
// The defaults are the font of an untouched text painter, so a test passes only what it has
// changed.
QString Font(const char* navn, const char* farve = "clWindowText", const char* stil = "[]") {
  return QStringLiteral("  %1.Name = 'Tahoma'\n  %1.Height = -11\n  %1.Color = %2\n  %1.Style = %3\n")
      .arg(QLatin1String(navn), QLatin1String(farve), QLatin1String(stil));
}

// Writes a fresh painter, then a changed one, and finally reads the second text back and writes it
// again.
TEST(KitForm, TextPainterLeavesOutValuesEqualToTheirStoredDefaults) {
  TCompoTekst tekst;
  tekst.setObjectName(QStringLiteral("CompoTekst"));
  // These eight lines appear even for a painter that nobody has touched, unlike the margins or
  // AlignVandret, which are left out while they hold their default.
  const QString altid = QStringLiteral(
      "  TypeTekst = False\n  Normal = ttNormal\n  Aktiv = ttNormal\n  Over = ttNormal\n  OverAktiv = ttNormal\n"
      "  Inaktiv = ttNormal\n  DybdeLodret = 0\n  DybdeVandret = 0\nend\n");
  // The fonts are written in full too, changed or not: four fonts of four lines each.
  const QString fonte = Font("FontAktiv") + Font("FontOver") + Font("FontInAktiv") + Font("FontDybde");
  EXPECT_EQ(TFormSkriver::Skriv(&tekst), QStringLiteral("object CompoTekst: TCompoTekst\n") + fonte + altid);

  tekst.SetMargenVenstre(8);
  tekst.SetOpdelTekst(true);
  // Zero is not the stored default here: the fresh painter wrote no AktivLodret line, but after
  // this call the line must appear.
  tekst.SetAktivLodret(0);
  tekst.SetAlignVandret(tvHojre);
  tekst.FontOver().SetStyle(fsBold);
  const QString skrevet = TFormSkriver::Skriv(&tekst);
  // The changed values come in publishing order, not in the order of the calls above: AlignVandret
  // was set fourth and stands first.
  EXPECT_EQ(skrevet, QStringLiteral("object CompoTekst: TCompoTekst\n  AlignVandret = tvHojre\n  MargenVenstre = 8\n"
                                    "  OpdelTekst = True\n  AktivLodret = 0\n") +
                         Font("FontAktiv") + Font("FontOver", "clWindowText", "[fsBold]") + Font("FontInAktiv") +
                         Font("FontDybde") + altid);

  TCompoTekst laest;
  int kald = 0;
  // Counts the change notices, so that a value put in place without its setter shows up as a
  // missing call.
  laest.OnChange = [&](TObject*) { ++kald; };
  TFormLaeser::Laes(&laest, skrevet, QStringLiteral("test"));
  EXPECT_EQ(TFormSkriver::Skriv(&laest), skrevet);
  EXPECT_EQ(laest.FontOver().Style(), TFontStyles(fsBold));
  // One call for each property line of the text: 4 changed values, 4 fonts × 4 lines = 16, and the
  // 8 lines in altid make 28. Lines that repeat the value already held, such as DybdeLodret = 0,
  // count as well, so a setter that kept quiet about equal values would fail here.
  EXPECT_EQ(kald, 28) << "every property read goes through its setter";
}

// The frames are owned parts of the bar and not objects of their own in the form, so their
// settings are written as dotted names in the bar's own block.
TEST(KitForm, ScrollBarWritesItsFramesNestedAndReadsThemBack) {
  TRulBar bar;
  bar.setObjectName(QStringLiteral("RulBar"));
  bar.SetRulBarType(rbType4);
  bar.SetMedTimer(true);
  const QString skrevet = TFormSkriver::Skriv(&bar);
  // The checks on two neighbouring lines show where one group ends and the next begins: Position
  // is followed directly by the first setting of Ramme.
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  Position = 0\n  Ramme.Bredde = 0\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  Ramme.Omrids = False\n  KnabRamme.Bredde = 4\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  KnabRamme.Art = rtRiflet\n")));
  // FeltFarve is what TXKnabRamme adds after the settings it inherits, so it closes the group of
  // KnabberRamme and BandFarve follows.
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  KnabberRamme.FeltFarve = clBtnFace\n  BandFarve = $00E0E0E0\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  RulBarType = rbType4\n")));
  EXPECT_TRUE(skrevet.endsWith(QStringLiteral("  MedMark = False\n  MarkFarve = clGray\nend\n")));

  TRulBar laest;
  TFormLaeser::Laes(&laest, skrevet, QStringLiteral("test"));
  EXPECT_EQ(TFormSkriver::Skriv(&laest), skrevet);
  // MedTimer = True in the text must have its full effect on reading: the timer object exists
  // again, not just the flag.
  EXPECT_NE(laest.RbTid(), nullptr);

  // A frame setting that differs from the preset is written before the
  // preset, which overrides it again when the form is read.
  bar.Ramme()->SetOmrids(true);
  TRulBar igen;
  TFormLaeser::Laes(&igen, TFormSkriver::Skriv(&bar), QStringLiteral("test"));
  EXPECT_FALSE(igen.Ramme()->Omrids());
}

// The text deliberately lists its lines in another order than the published one. The reader
// applies them in publishing order, so MarkFarve survives although it stands above RulBarType, and
// Bredde is overridden although it stands below.
TEST(KitForm, AStoredPresetOverridesWhatStandsBeforeItAndYieldsToWhatComesAfter) {
  TRulBar bar;
  // The remarks after // lie inside the raw string and reach the reader as part of the form text,
  // so the test also needs the reader to skip them.
  TFormLaeser::Laes(&bar, QStringLiteral(R"(object Bar: TRulBar
  MarkFarve = clRed          // after the preset in streaming order
  MedMark = False
  StartTid = 700
  RulBarType = rbType2
  Bredde = 30                // before it
  KnabRamme.Art = rtRiflet
  KnabRamme.Bredde = 3
  BandFarve = clYellow
end)"),
                    QStringLiteral("test"));
  EXPECT_EQ(bar.RulBarType(), rbType2);
  // 12 is the width that rbType2 sets; the 30 in the text was applied first and is lost. The same
  // goes for the frame of the button and BandFarve in the next three checks.
  EXPECT_EQ(bar.Bredde(), 12);
  EXPECT_EQ(bar.KnabRamme()->Art(), rtIngen);
  EXPECT_EQ(bar.KnabRamme()->Bredde(), 1);
  EXPECT_EQ(bar.BandFarve(), clSilver);
  // MarkFarve, MedMark and StartTid are published after RulBarType, so the values in the text are
  // applied last and hold.
  EXPECT_EQ(bar.MarkFarve(), clRed);
  EXPECT_FALSE(bar.MedMark());
  EXPECT_EQ(bar.StartTid(), 700);
}

TEST(KitForm, AnInformationPanelsPainterReadsFromAForm) {
  TCompoTekst tekst;
  TFormLaeser::Laes(&tekst, QString::fromUtf8(R"(object CompoTekst: TCompoTekst
  MargenVenstre = 8
  OpdelTekst = True
  FontAktiv.Name = 'Tahoma'
  FontAktiv.Height = -11
  FontAktiv.Color = clWindowText
  TypeTekst = False
  Inaktiv = ttNormal
  DybdeLodret = 0
end)"),
                    QStringLiteral("test"));
  // The name comes from the header line of the object, not from a property line.
  EXPECT_EQ(tekst.objectName(), QStringLiteral("CompoTekst"));
  EXPECT_EQ(tekst.MargenVenstre(), 8);
  EXPECT_TRUE(tekst.OpdelTekst());
  // The text gives no Style, so the font must equal one built from name, height and colour alone.
  EXPECT_EQ(tekst.FontAktiv(), TFont(QStringLiteral("Tahoma"), -11, clWindowText));
}

TEST(KitForm, FieldGridsPublishWhatTheirFormsSet) {
  // The ten properties that the field controls share. They stand first in each list below, just as
  // RammensEgne does for the frames.
  const QStringList kontrol = {"Left", "Top", "Width", "Height", "Align", "AlignWithMargins", "Margins", "Color",
                               "ShowHint", "Visible"};
  EXPECT_EQ(Navne(&TGrundFelt::staticMetaObject), kontrol);
  EXPECT_EQ(Navne(&Kit::TFelter::staticMetaObject), (kontrol + QStringList{"GrundRamme", "GrundBitmap", "FeltRamme", "Action"}));
  EXPECT_EQ(Navne(&TBitmapFelter::staticMetaObject),
            (kontrol + QStringList{"GrundRamme", "GrundBitmap", "FeltRamme", "Action", "AntalVandret", "AntalLodret",
                                   "AntalFelter", "AntalIalt", "StartNr", "FeltBitmap"}));
  // TTekstInfo is a TBitmapFelter, yet FeltBitmap does not keep its place right after StartNr: it
  // comes after CompoTekst and TekstListe. The list can therefore not be built by adding names to
  // the one above.
  EXPECT_EQ(Navne(&TTekstInfo::staticMetaObject),
            (kontrol + QStringList{"GrundRamme", "GrundBitmap", "FeltRamme", "Action", "AntalVandret", "AntalLodret",
                                   "AntalFelter", "AntalIalt", "StartNr", "CompoTekst", "TekstListe", "FeltBitmap",
                                   "Font", "OnMouseDown"}));
  EXPECT_EQ(Navne(&TFeltBit::staticMetaObject),
            (QStringList{"BitmapListe", "Gennemsigtig", "TransFarve", "BitType", "AktivLodret", "AktivVandret", "X1",
                         "Y1", "Bredde", "Hojde", "RealDim", "FeltDim", "Scale", "Centrer", "StartIndex"}));
  // Width and Height must come before Bitmap, because the stored strip is divided into pictures by
  // the size in force when it is read.
  EXPECT_EQ(Navne(&TImageList::staticMetaObject), (QStringList{"Width", "Height", "BlendColor", "Bitmap"}));
}

// A window with two information panels sharing one text painter, as the
// information windows' form files give them.
const char* const Infoform = R"(object infoform: TForm
  object TekstInfo: TTekstInfo
    Left = 0
    Top = 0
    Width = 370
    Height = 134
    Align = alTop
    AlignWithMargins = True
    Color = clLime
    GrundRamme.Bredde = 1
    GrundRamme.Art = rtInd
    GrundRamme.AfstandLodret = 4
    FeltRamme.Bredde = 0
    FeltRamme.Art = rtIngen
    FeltRamme.FeltFarve = clInfoBk
    FeltRamme.FarveFelt = True
    AntalVandret = 1
    AntalLodret = 3
    AntalFelter = 3
    AntalIalt = 3
    CompoTekst = CompoTekst
    TekstListe = (
      'Første'
      'Anden'
      'Tredje')
    FeltBitmap.BitType = btIngen
    Font.Height = -13
    Font.Color = clBlack
  end
  object TekstInfo1: TTekstInfo
    Top = 200
    Width = 370
    Height = 46
    Align = alTop
    AlignWithMargins = True
    AntalLodret = 1
    AntalFelter = 1
    AntalIalt = 1
    CompoTekst = CompoTekst
    TekstListe = (
      'Kun én')
  end
  object CompoTekst: TCompoTekst
    MargenVenstre = 8
    OpdelTekst = True
  end
end)";

// Both panels name CompoTekst before the form text has declared it, so the reader has to settle
// references between objects after it has made them.
TEST(KitForm, InformationPanelsReadFromAFormAndWriteBackTheSame) {
  TForm vindue;
  // 376 leaves exactly the stored panel width of 370 when the margin of 3 is taken off at both
  // sides, so aligning the panels does not change it.
  vindue.resize(376, 337);
  // The last argument lists the classes that the form text uses for its child objects.
  TFormLaeser::Laes(&vindue, QString::fromUtf8(Infoform), QStringLiteral("test"),
                    {&TTekstInfo::staticMetaObject, &TCompoTekst::staticMetaObject});
  auto* info = Barn<TTekstInfo>(vindue, QStringLiteral("TekstInfo"));
  auto* info1 = Barn<TTekstInfo>(vindue, QStringLiteral("TekstInfo1"));
  auto* tekst = Barn<TCompoTekst>(vindue, QStringLiteral("CompoTekst"));
  ASSERT_TRUE(info && info1 && tekst);
  EXPECT_EQ(info->geometry(), QRect(3, 3, 370, 134));
  // The first panel ends at 3 + 134 = 137; its lower margin and the upper margin of this one add 3
  // + 3, which gives 143. The stored Top of 200 does not survive the alignment to the top; it just
  // puts this panel below the other.
  EXPECT_EQ(info1->geometry(), QRect(3, 143, 370, 46));
  EXPECT_EQ(info->Color(), clLime);
  EXPECT_EQ(info->CompoTekst(), tekst);
  EXPECT_EQ(info1->CompoTekst(), tekst);
  EXPECT_EQ(info->TekstListe(), (QStringList{"Første", "Anden", "Tredje"}));
  // The form sets height and colour but no name, so Tahoma is what the panel had from the start.
  EXPECT_EQ(info->Font(), TFont(QStringLiteral("Tahoma"), -13, clBlack));
  EXPECT_EQ(info->FeltRamme()->FeltFarve(), clInfoBk);
  EXPECT_EQ(info1->GrundRamme()->Art(), rtInd) << "the panel's own default";
  info->Repaint();
  // The frame is 1 wide and AfstandLodret adds 4 at the sides: 1 + 4 = 5 on the left and 369 − 5 =
  // 364 on the right. Above and below, the frame alone counts: 1 and 133 − 1 = 132. The edges are
  // thus the first and last points inside.
  EXPECT_EQ(info->CompoRekt(), Rect(5, 1, 364, 132));
  EXPECT_EQ(info->Felt()[2].YR, Rect(5, 88, 364, 131));

  const QString skrevet = TFormSkriver::Skriv(&vindue);
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    TekstListe = (\n      'Første'\n      'Anden'\n      'Tredje')\n")))
      << skrevet.toStdString();
  EXPECT_FALSE(skrevet.contains(QStringLiteral("StartNr"))) << "0 is the stored default";
  EXPECT_FALSE(skrevet.contains(QStringLiteral("GrundBitmap"))) << "an empty picture is not stored";
  TForm igen;
  igen.resize(376, 337);
  TFormLaeser::Laes(&igen, skrevet, QStringLiteral("igen"), {&TTekstInfo::staticMetaObject, &TCompoTekst::staticMetaObject});
  // The second writing is compared with the first and not with Infoform, which leaves out lines
  // that the writer always gives, such as those of the fonts.
  EXPECT_EQ(TFormSkriver::Skriv(&igen), skrevet);
}

// The classes that the reader is given in the tests below; a form text there may use these for its
// objects.
const QList<const QMetaObject*> KitKlasser = {&TTekstInfo::staticMetaObject, &TBitmapFelter::staticMetaObject,
                                               &TCompoTekst::staticMetaObject, &TImageList::staticMetaObject};

QImage Ensfarvet(int bredde, int hojde, QRgb farve) {
  QImage billede(bredde, hojde, QImage::Format_RGB32);
  billede.fill(farve);
  return billede;
}

// Takes a picture through the form text as BMP data, then checks it both as stored and as painted
// behind the panel.
TEST(KitForm, ABackgroundPictureIsStoredWithTheFormAndReadBack) {
  TForm vindue;
  vindue.setObjectName(QStringLiteral("vindue"));
  auto* info = new TTekstInfo(&vindue);
  info->setObjectName(QStringLiteral("TekstInfo"));
  // Without fields, nothing but the frame and the background is left to paint, so the points
  // checked at the end belong to the picture.
  info->SetAntalFelter(0);
  // The six points all differ in colour, so a picture that came back mirrored, turned or with rows
  // swapped would not compare equal.
  QImage billede(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) billede.setPixel(x, y, qRgb(80 * x, 200 * y, 40));
  info->GrundBitmap()->Assign(billede);
  const QString skrevet = TFormSkriver::Skriv(&vindue);
  // 424D is "BM" in hexadecimal, the signature at the start of a BMP file.
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    GrundBitmap.Data = {\n      424D"))) << skrevet.toStdString();

  TForm igen;
  TFormLaeser::Laes(&igen, skrevet, QStringLiteral("igen"), KitKlasser);
  auto* laest = Barn<TTekstInfo>(igen, QStringLiteral("TekstInfo"));
  ASSERT_TRUE(laest);
  EXPECT_EQ(laest->GrundBitmap()->Billede(), billede);
  EXPECT_EQ(TFormSkriver::Skriv(&igen), skrevet);
  laest->SetBounds(0, 0, 8, 6);  // inside the ring: 6 × 4, each picture pixel 2 × 2
  laest->Repaint();
  EXPECT_EQ(laest->Billede().pixel(1, 1), billede.pixel(0, 0));
  // The last point inside the ring: (6 − 1) / 2 = 2 and (4 − 1) / 2 = 1, the picture's lower right
  // corner.
  EXPECT_EQ(laest->Billede().pixel(6, 4), billede.pixel(2, 1));
}

TEST(KitForm, FieldGridsShowThePicturesOfAnImageListOnTheirForm) {
  TForm vindue;
  vindue.setObjectName(QStringLiteral("vindue"));
  // The list belongs to the window, which makes it an object of the form that the grids can refer
  // to by name.
  auto* billeder = new TImageList(4, 4, &vindue);
  billeder->setObjectName(QStringLiteral("Billeder"));
  for (const QRgb farve : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0)}) billeder->Add(Ensfarvet(4, 4, farve));
  billeder->SetBlendColor(clSilver);
  auto* felter = new TBitmapFelter(&vindue);
  auto* info = new TTekstInfo(&vindue);
  felter->setObjectName(QStringLiteral("Felter"));
  info->setObjectName(QStringLiteral("Info"));
  // The cast gives both pointers one type for the list in the loop; the settings used here all
  // come from TBitmapFelter.
  for (TBitmapFelter* grid : {felter, static_cast<TBitmapFelter*>(info)}) {
    grid->SetAntalVandret(3);
    grid->SetAntalLodret(1);
    grid->SetAntalFelter(3);
    grid->FeltBitmap()->SetBitmapListe(billeder);
    grid->FeltBitmap()->SetBitType(btUnikDual);  // a Normal field shows the picture of its number
    grid->FeltBitmap()->SetFeltDim(true);
  }
  const QString skrevet = TFormSkriver::Skriv(&vindue);
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  object Billeder: TImageList\n    Width = 4\n    Height = 4\n"
                                              "    BlendColor = clSilver\n    Bitmap = {\n      424D")))
      << skrevet.toStdString();
  // Each grid stores a reference by name. The pictures themselves are stored once, with the list.
  EXPECT_EQ(skrevet.count(QStringLiteral("    FeltBitmap.BitmapListe = Billeder\n")), 2);

  TForm igen;
  TFormLaeser::Laes(&igen, skrevet, QStringLiteral("igen"), KitKlasser);
  EXPECT_EQ(TFormSkriver::Skriv(&igen), skrevet);
  auto* liste = Barn<TImageList>(igen, QStringLiteral("Billeder"));
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->Count(), 3);
  EXPECT_EQ(liste->BlendColor(), clSilver);
  for (const char* navn : {"Felter", "Info"}) {
    SCOPED_TRACE(navn);
    auto* grid = Barn<TBitmapFelter>(igen, QString::fromLatin1(navn));
    ASSERT_TRUE(grid);
    // The reference must lead to the list of the new form, not to the one in the window that was
    // written.
    EXPECT_EQ(grid->FeltBitmap()->BitmapListe(), liste);
    // No bounds were set before saving, so the grid gets a size with room for three fields before
    // it is painted.
    grid->SetBounds(0, 0, 92, 32);
    grid->Repaint();
    ASSERT_EQ(grid->Felt().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const TRect& IR = grid->Felt()[std::size_t(i)].IR;
      // Each picture has a single colour, so the middle of the field can be compared with any
      // point of the picture; an exact placement is not needed.
      EXPECT_EQ(grid->Billede().pixel((IR.Left + IR.Right) / 2, (IR.Top + IR.Bottom) / 2),
                liste->GetBitmap(i, dsNormal).pixel(0, 0))
          << "field " << i;
    }
  }
  // Deleting a child takes it out of its parent's list of children, so the window does not delete
  // it a second time. The grids hold a plain reference and must drop it themselves.
  delete liste;
  EXPECT_EQ(Barn<TBitmapFelter>(igen, QStringLiteral("Felter"))->FeltBitmap()->BitmapListe(), nullptr)
      << "a list that goes is forgotten";
}

// The strip holds one picture of 4 × 4, but the form claims a width of 3 and says nothing of the
// height, which therefore stays at 16 as the message shows.
TEST(KitForm, AnImageListThatDoesNotFitItsPicturesIsAFormError) {
  TImageList kilde(4, 4);
  kilde.Add(Ensfarvet(4, 4, qRgb(1, 2, 3)));
  // Formats the strip just as the writer would, so that the size is the one thing wrong in the
  // form text.
  const QString data = FormEgenskaber::Formater(*FormEgenskaber::Find(&TImageList::staticMetaObject, QStringLiteral("Bitmap")),
                                                QVariant(kilde.Bitmap()));
  TForm vindue;
  try {
    TFormLaeser::Laes(&vindue, QStringLiteral("object vindue: TForm\n  object Billeder: TImageList\n    Width = 3\n"
                                              "    Bitmap = %1\n  end\nend")
                                   .arg(data),
                      QStringLiteral("test"), KitKlasser);
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    EXPECT_EQ(fejl.Besked(), QStringLiteral("Formen \"test\" kan ikke læses. Linje 4: Bitmap: billederne fylder 4 × 4 "
                                            "punkter, som ikke er et helt antal billeder på 3 × 16."));
  }
}

}  // namespace

// A form with a handler for its information panel's mouse-down event.
class TProeveInfoform : public TForm {
  Q_OBJECT

 public:
  using TForm::TForm;

  // Q_INVOKABLE puts the method in the class's meta-object, where it can be found by the name in
  // the form text. The name must match that text exactly.
  Q_INVOKABLE void TekstInfoMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    (void)Shift;
    Tryk.push_back({Sender, Button, X, Y});
  }

  // What one call of the handler got. Shift is not kept and so not checked.
  struct TTryk {
    TObject* Sender;
    TMouseButton Button;
    int X, Y;
    friend bool operator==(const TTryk&, const TTryk&) = default;
  };
  // The calls in the order they came. Comparing the whole list also reveals a handler that is
  // called twice for one press.
  std::vector<TTryk> Tryk;
};

namespace {

// Covers the way in, from name to call, the way back from the bound handler to its name, and a
// name that the form does not have.
TEST(KitForm, AFormBindsThePanelsMouseDownToItsOwnHandlerByName) {
  TProeveInfoform vindue;
  TFormLaeser::Laes(&vindue, QStringLiteral("object infoform: TProeveInfoform\n  object TekstInfo: TTekstInfo\n"
                                            "    Width = 60\n    OnMouseDown = TekstInfoMouseDown\n  end\nend"),
                    QStringLiteral("test"), KitKlasser);
  auto* info = Barn<TTekstInfo>(vindue, QStringLiteral("TekstInfo"));
  ASSERT_TRUE(info);
  SendMus(info, QEvent::MouseButtonPress, Qt::RightButton, QPoint(12, 34));
  // Sender is the panel and not the form, and the position is the one sent to the panel.
  EXPECT_EQ(vindue.Tryk, (std::vector<TProeveInfoform::TTryk>{{info, mbRight, 12, 34}}));
  EXPECT_TRUE(TFormSkriver::Skriv(&vindue).contains(QStringLiteral("    OnMouseDown = TekstInfoMouseDown\n  end\n")));

  try {
    TFormLaeser::Laes(&vindue, QStringLiteral("object infoform: TProeveInfoform\n  object TekstInfo: TTekstInfo\n"
                                              "    OnMouseDown = TekstInfoClick\n  end\nend"),
                      QStringLiteral("test"), KitKlasser);
    ADD_FAILURE() << "no error";
  } catch (const EFejl& fejl) {
    // The message must give the line of the event, the missing method and the event it was meant
    // for.
    EXPECT_EQ(fejl.Besked(), QStringLiteral("Formen \"test\" kan ikke læses. Linje 3: formen har ingen metode ved navn "
                                            "TekstInfoClick til OnMouseDown."));
  }
}

}  // namespace

#include "test_KitForm.moc"
