// The kit's classes in forms: what they publish, in which order, what a
// form leaves out, and a stored preset meeting the properties around it.

#include "kit/CompoTekst.h"
#include "kit/Felter.h"
#include "platform/TForm.h"
#include "platform/FormEgenskaber.h"
#include "platform/TFormLaeser.h"
#include "platform/TFormSkriver.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

namespace {

QStringList Navne(const QMetaObject* klasse) {
  QStringList navne;
  for (const QMetaProperty& e : FormEgenskaber::Publicerede(klasse)) navne << QLatin1String(e.name());
  return navne;
}

const QStringList RammensEgne = {"Bredde", "RifleBredde", "Dybde", "Farve", "Art", "FarveSkygge", "FarveLys", "Omrids"};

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

QString Font(const char* navn, const char* farve = "clWindowText", const char* stil = "[]") {
  return QStringLiteral("  %1.Name = 'Tahoma'\n  %1.Height = -11\n  %1.Color = %2\n  %1.Style = %3\n")
      .arg(QLatin1String(navn), QLatin1String(farve), QLatin1String(stil));
}

TEST(KitForm, TextPainterLeavesOutValuesEqualToTheirStoredDefaults) {
  TCompoTekst tekst;
  tekst.setObjectName(QStringLiteral("CompoTekst"));
  const QString altid = QStringLiteral(
      "  TypeTekst = False\n  Normal = ttNormal\n  Aktiv = ttNormal\n  Over = ttNormal\n  OverAktiv = ttNormal\n"
      "  Inaktiv = ttNormal\n  DybdeLodret = 0\n  DybdeVandret = 0\nend\n");
  const QString fonte = Font("FontAktiv") + Font("FontOver") + Font("FontInAktiv") + Font("FontDybde");
  EXPECT_EQ(TFormSkriver::Skriv(&tekst), QStringLiteral("object CompoTekst: TCompoTekst\n") + fonte + altid);

  tekst.SetMargenVenstre(8);
  tekst.SetOpdelTekst(true);
  tekst.SetAktivLodret(0);
  tekst.SetAlignVandret(tvHojre);
  tekst.FontOver().SetStyle(fsBold);
  const QString skrevet = TFormSkriver::Skriv(&tekst);
  EXPECT_EQ(skrevet, QStringLiteral("object CompoTekst: TCompoTekst\n  AlignVandret = tvHojre\n  MargenVenstre = 8\n"
                                    "  OpdelTekst = True\n  AktivLodret = 0\n") +
                         Font("FontAktiv") + Font("FontOver", "clWindowText", "[fsBold]") + Font("FontInAktiv") +
                         Font("FontDybde") + altid);

  TCompoTekst laest;
  int kald = 0;
  laest.OnChange = [&](TObject*) { ++kald; };
  TFormLaeser::Laes(&laest, skrevet, QStringLiteral("test"));
  EXPECT_EQ(TFormSkriver::Skriv(&laest), skrevet);
  EXPECT_EQ(laest.FontOver().Style(), TFontStyles(fsBold));
  EXPECT_EQ(kald, 28) << "every property read goes through its setter";
}

TEST(KitForm, ScrollBarWritesItsFramesNestedAndReadsThemBack) {
  TRulBar bar;
  bar.setObjectName(QStringLiteral("RulBar"));
  bar.SetRulBarType(rbType4);
  bar.SetMedTimer(true);
  const QString skrevet = TFormSkriver::Skriv(&bar);
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  Position = 0\n  Ramme.Bredde = 0\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  Ramme.Omrids = False\n  KnabRamme.Bredde = 4\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  KnabRamme.Art = rtRiflet\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  KnabberRamme.FeltFarve = clBtnFace\n  BandFarve = $00E0E0E0\n")));
  EXPECT_TRUE(skrevet.contains(QStringLiteral("  RulBarType = rbType4\n")));
  EXPECT_TRUE(skrevet.endsWith(QStringLiteral("  MedMark = False\n  MarkFarve = clGray\nend\n")));

  TRulBar laest;
  TFormLaeser::Laes(&laest, skrevet, QStringLiteral("test"));
  EXPECT_EQ(TFormSkriver::Skriv(&laest), skrevet);
  EXPECT_NE(laest.RbTid(), nullptr);

  // A frame setting that differs from the preset is written before the
  // preset, which overrides it again when the form is read.
  bar.Ramme()->SetOmrids(true);
  TRulBar igen;
  TFormLaeser::Laes(&igen, TFormSkriver::Skriv(&bar), QStringLiteral("test"));
  EXPECT_FALSE(igen.Ramme()->Omrids());
}

TEST(KitForm, AStoredPresetOverridesWhatStandsBeforeItAndYieldsToWhatComesAfter) {
  TRulBar bar;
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
  EXPECT_EQ(bar.Bredde(), 12);
  EXPECT_EQ(bar.KnabRamme()->Art(), rtIngen);
  EXPECT_EQ(bar.KnabRamme()->Bredde(), 1);
  EXPECT_EQ(bar.BandFarve(), clSilver);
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
  EXPECT_EQ(tekst.objectName(), QStringLiteral("CompoTekst"));
  EXPECT_EQ(tekst.MargenVenstre(), 8);
  EXPECT_TRUE(tekst.OpdelTekst());
  EXPECT_EQ(tekst.FontAktiv(), TFont(QStringLiteral("Tahoma"), -11, clWindowText));
}

TEST(KitForm, FieldGridsPublishWhatTheirFormsSet) {
  const QStringList kontrol = {"Left", "Top", "Width", "Height", "Align", "AlignWithMargins", "Margins", "Color",
                               "ShowHint", "Visible"};
  EXPECT_EQ(Navne(&TGrundFelt::staticMetaObject), kontrol);
  EXPECT_EQ(Navne(&TFelter::staticMetaObject), (kontrol + QStringList{"GrundRamme", "GrundBitmap", "FeltRamme", "Action"}));
  EXPECT_EQ(Navne(&TTekstInfo::staticMetaObject),
            (kontrol + QStringList{"GrundRamme", "GrundBitmap", "FeltRamme", "Action", "AntalVandret", "AntalLodret",
                                   "AntalFelter", "AntalIalt", "StartNr", "CompoTekst", "TekstListe", "FeltBitmap",
                                   "Font"}));
  EXPECT_EQ(Navne(&TFeltBit::staticMetaObject),
            (QStringList{"Gennemsigtig", "TransFarve", "BitType", "AktivLodret", "AktivVandret", "X1", "Y1", "Bredde",
                         "Hojde", "RealDim", "FeltDim", "Scale", "Centrer", "StartIndex"}));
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

TEST(KitForm, InformationPanelsReadFromAFormAndWriteBackTheSame) {
  TForm vindue;
  vindue.resize(376, 337);
  TFormLaeser::Laes(&vindue, QString::fromUtf8(Infoform), QStringLiteral("test"),
                    {&TTekstInfo::staticMetaObject, &TCompoTekst::staticMetaObject});
  auto* info = vindue.findChild<TTekstInfo*>(QStringLiteral("TekstInfo"));
  auto* info1 = vindue.findChild<TTekstInfo*>(QStringLiteral("TekstInfo1"));
  auto* tekst = vindue.findChild<TCompoTekst*>(QStringLiteral("CompoTekst"));
  ASSERT_TRUE(info && info1 && tekst);
  EXPECT_EQ(info->geometry(), QRect(3, 3, 370, 134));
  EXPECT_EQ(info1->geometry(), QRect(3, 143, 370, 46));
  EXPECT_EQ(info->Color(), clLime);
  EXPECT_EQ(info->CompoTekst(), tekst);
  EXPECT_EQ(info1->CompoTekst(), tekst);
  EXPECT_EQ(info->TekstListe(), (QStringList{"Første", "Anden", "Tredje"}));
  EXPECT_EQ(info->Font(), TFont(QStringLiteral("Tahoma"), -13, clBlack));
  EXPECT_EQ(info->FeltRamme()->FeltFarve(), clInfoBk);
  EXPECT_EQ(info1->GrundRamme()->Art(), rtInd) << "the panel's own default";
  info->Repaint();
  EXPECT_EQ(info->CompoRekt(), Rect(5, 1, 364, 132));
  EXPECT_EQ(info->Felt()[2].YR, Rect(5, 88, 364, 131));

  const QString skrevet = TFormSkriver::Skriv(&vindue);
  EXPECT_TRUE(skrevet.contains(QStringLiteral("    TekstListe = (\n      'Første'\n      'Anden'\n      'Tredje')\n")))
      << skrevet.toStdString();
  EXPECT_FALSE(skrevet.contains(QStringLiteral("StartNr"))) << "0 is the stored default";
  EXPECT_FALSE(skrevet.contains(QStringLiteral("GrundBitmap"))) << "pictures are not stored";
  TForm igen;
  igen.resize(376, 337);
  TFormLaeser::Laes(&igen, skrevet, QStringLiteral("igen"), {&TTekstInfo::staticMetaObject, &TCompoTekst::staticMetaObject});
  EXPECT_EQ(TFormSkriver::Skriv(&igen), skrevet);
}

}  // namespace
