/*
 * Gives tests objects whose properties can be read and set by name through Qt's meta-object
 * system. Plain value setters of TProeveKomponent first note their name in Kald, so a test can see
 * in which order the values arrived. A control can refer to a component, and a component to a
 * neighbour, by a plain pointer, while the settings and the picture are sub-objects that are
 * filled in place. The form supplies handlers that events can be bound to and records who called.
 */
#pragma once
// Small classes with published properties of every kind a form stores, for
// the form reader and writer tests.

#include "platform/TBitmap.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"
#include "platform/TCustomControl.h"
#include "platform/TFont.h"
#include "platform/TForm.h"
#include "platform/TMetode.h"
#include "platform/TPersistent.h"

#include <QStringList>
#include <cstdint>

namespace Proeve {
// Q_ENUM_NS below needs a meta-object for the namespace. Together they make the names of the
// values, such as lyMat, available at run time.
Q_NAMESPACE
enum TLys : std::uint8_t { lyMat, lyBlank, lyStaerk };
Q_ENUM_NS(TLys)
}  // namespace Proeve

using enum Proeve::TLys;

// A nested object with properties of its own. The Standard entry for Bredde repeats the initial
// value of FBredde, 1; Farve has no such entry.
class TProeveIndstillinger : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(int Bredde READ Bredde WRITE SetBredde)
  Q_PROPERTY(TColor Farve READ Farve WRITE SetFarve)
  Q_CLASSINFO("Standard:Bredde", "1")

 public:
  using TPersistent::TPersistent;
  int Bredde() const { return FBredde; }
  void SetBredde(int v) { FBredde = v; }
  TColor Farve() const { return FFarve; }
  void SetFarve(TColor v) { FFarve = v; }

 private:
  int FBredde = 1;
  TColor FFarve = clBlack;
};

class TProeveKomponent : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Tal READ Tal WRITE SetTal)
  Q_PROPERTY(Proeve::TLys Lys READ Lys WRITE SetLys)
  Q_PROPERTY(TColor Farve READ Farve WRITE SetFarve)
  Q_PROPERTY(bool Til READ Til WRITE SetTil)
  Q_PROPERTY(quint8 Byte READ Byte WRITE SetByte)
  Q_PROPERTY(QString Titel READ Titel WRITE SetTitel)
  Q_PROPERTY(QStringList Linjer READ Linjer WRITE SetLinjer)
  Q_PROPERTY(TFont Font READ Font WRITE SetFont)
  Q_PROPERTY(TProeveIndstillinger* Indstillinger READ Indstillinger WRITE SetIndstillinger)
  Q_PROPERTY(TProeveKomponent* Nabo READ Nabo WRITE SetNabo)
  Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
  Q_PROPERTY(TBitmap* Billede READ Billede WRITE SetBillede)
  Q_PROPERTY(TMetode OnKlik READ OnKlikMetode WRITE SetOnKlikMetode)
  Q_CLASSINFO("Standard:Data", "{}")
  Q_CLASSINFO("Standard:Tal", "0")
  Q_CLASSINFO("Standard:Lys", "lyMat")
  Q_CLASSINFO("Standard:Til", "False")

 public:
  // Q_INVOKABLE lets the meta-object system construct the class without knowing its C++ type. Both
  // sub-objects are made here, so their pointers are set from the start and later assignments only
  // change what they hold.
  Q_INVOKABLE explicit TProeveKomponent(QObject* AOwner = nullptr)
      : TComponent(AOwner), FIndstillinger(new TProeveIndstillinger(this)), FBillede(new TBitmap(this)) {}

  int Tal() const { return FTal; }
  // The call is noted even when the value does not change, so Kald counts assignments and not
  // differences. The other setters that use Husk do the same.
  void SetTal(int v) {
    Husk("Tal");
    FTal = v;
  }
  Proeve::TLys Lys() const { return FLys; }
  void SetLys(Proeve::TLys v) {
    Husk("Lys");
    FLys = v;
  }
  TColor Farve() const { return FFarve; }
  void SetFarve(TColor v) {
    Husk("Farve");
    FFarve = v;
  }
  bool Til() const { return FTil; }
  void SetTil(bool v) {
    Husk("Til");
    FTil = v;
  }
  std::uint8_t Byte() const { return FByte; }
  void SetByte(std::uint8_t v) {
    Husk("Byte");
    FByte = v;
  }
  QString Titel() const { return FTitel; }
  void SetTitel(const QString& v) {
    Husk("Titel");
    FTitel = v;
  }
  QStringList Linjer() const { return FLinjer; }
  void SetLinjer(const QStringList& v) {
    Husk("Linjer");
    FLinjer = v;
  }
  TFont Font() const { return FFont; }
  void SetFont(const TFont& v) {
    Husk("Font");
    FFont = v;
  }
  TProeveIndstillinger* Indstillinger() const { return FIndstillinger; }
  // Copies the two values into the component's own object and does not keep v, which must not be
  // null. Nothing is noted in Kald here, nor in the setters of Data, Billede and OnKlik.
  void SetIndstillinger(TProeveIndstillinger* v) {
    FIndstillinger->SetBredde(v->Bredde());
    FIndstillinger->SetFarve(v->Farve());
  }
  TProeveKomponent* Nabo() const { return FNabo; }
  // Keeps the pointer only: the neighbour is not owned, and null means none.
  void SetNabo(TProeveKomponent* v) {
    Husk("Nabo");
    FNabo = v;
  }

  QByteArray Data() const { return FData; }
  void SetData(const QByteArray& v) { FData = v; }
  TBitmap* Billede() const { return FBillede; }
  // Fills the bitmap made in the constructor, so Billede() returns the same pointer before and
  // after.
  void SetBillede(TBitmap* v) { FBillede->Assign(*v); }
  TMetode OnKlikMetode() const { return Metoder::MetodeI(OnKlik); }
  // The event is published as a TMetode but kept as a callable TNotifyEvent. Bind is given
  // TObject* as the event's one parameter, and the getter turns the callable back into a TMetode.
  void SetOnKlikMetode(const TMetode& v) { OnKlik = Metoder::Bind<TObject*>(v); }

  // The setters in the order they were called.
  QStringList Kald;
  TNotifyEvent OnKlik;

 private:
  void Husk(const char* navn) { Kald << QLatin1String(navn); }

  int FTal = 0;
  Proeve::TLys FLys = lyMat;
  TColor FFarve = clBlack;
  bool FTil = false;
  std::uint8_t FByte = 0;
  QString FTitel;
  QStringList FLinjer;
  TFont FFont;
  TProeveIndstillinger* FIndstillinger;
  TProeveKomponent* FNabo = nullptr;
  QByteArray FData;
  TBitmap* FBillede;
};

class TProeveKontrol : public TCustomControl {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(TProeveKomponent* Komponent READ Komponent WRITE SetKomponent)
  Q_CLASSINFO("Standard:Color", "clWindow")
  Q_CLASSINFO("Standard:Visible", "True")

 public:
  // The colour is set here so that a new control agrees with its Standard entry, clWindow.
  Q_INVOKABLE explicit TProeveKontrol(QWidget* parent = nullptr) : TCustomControl(parent) { SetColor(clWindow); }

  TProeveKomponent* Komponent() const { return FKomponent; }
  void SetKomponent(TProeveKomponent* v) { FKomponent = v; }

 private:
  TProeveKomponent* FKomponent = nullptr;
};

class TProeveForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("Standard:Color", "clBtnFace")

 public:
  using TForm::TForm;

  // Handlers a form can bind its components' events to.
  Q_INVOKABLE void AlfaKlik(TObject* Sender) { Klik << Sender; }
  // Takes one parameter more than the single TObject* that OnKlik is bound with, so it does not
  // fit that event.
  Q_INVOKABLE void ForMangeParametre(TObject*, int) {}
  // The senders that AlfaKlik was called with, in call order and with repeats.
  QList<TObject*> Klik;
};
