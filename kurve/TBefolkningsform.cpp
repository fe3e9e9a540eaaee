/*
 * Lays out a curve control above a fixed-height button bar and links the two. The check box drives
 * the curve's scale directly, while the save buttons only emit signals for the owner to act on.
 * Closing goes through close() from both the button and the Escape shortcut.
 */
#include "kurve/TBefolkningsform.h"

#include "platform/TPanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int Bjaelke = 31;

}  // namespace

TBefolkningsform::TBefolkningsform(const TBefolkningsKurve& kurve, QWidget* parent) : TForm(parent) {
  setObjectName(QStringLiteral("befolkningsform"));
  setWindowTitle(tr("Befolkning"));
  setFont(TFont(QStringLiteral("Tahoma"), -11, clWindowText).ToQFont());
  setMinimumSize(380, 220);
  resize(560, 360);

  FKontrol = new TKurveKontrol(kurve, this);
  FKontrol->setObjectName(QStringLiteral("kurve"));

  FPanel = new TPanel(this);
  FPanel->setObjectName(QStringLiteral("befolkningsPanel"));
  FLogBoks = new QCheckBox(tr("Logaritmisk skala"));
  FLogBoks->setObjectName(QStringLiteral("logBoks"));
  FLogBoks->resize(FLogBoks->sizeHint().width(), 23);
  // toggled fires on every change of state, including one made by SetLogaritmisk, so the curve
  // always follows the box. clicked, connected next, fires only on the user's own action, so
  // setting the scale from code is not reported back as a choice.
  connect(FLogBoks, &QCheckBox::toggled, this, [this](bool log) { FKontrol->SetLogaritmisk(log); });
  connect(FLogBoks, &QCheckBox::clicked, this, &TBefolkningsform::logaritmiskValgt);
  FPanel->Tilfoej(FLogBoks, alLeft, {8, 3, 3, 3});
  const auto knap = [this](const char* navn, const QString& tekst, int bredde) {
    auto* k = new QPushButton(tekst);
    k->setObjectName(QString::fromLatin1(navn));
    k->resize(bredde, 23);
    FPanel->Tilfoej(k, alRight);
    return k;
  };
  // Added from the right edge in.
  connect(knap("lukKnap", tr("Luk"), 75), &QPushButton::clicked, this, [this] { close(); });
  connect(knap("gemTalKnap", tr("Gem tal…"), 75), &QPushButton::clicked, this, [this] { emit gemTal(); });
  connect(knap("gemBilledeKnap", tr("Gem billede…"), 90), &QPushButton::clicked, this, [this] { emit gemBillede(); });

  auto* luk = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(luk, &QShortcut::activated, this, [this] { close(); });
}

void TBefolkningsform::SetLogaritmisk(bool logaritmisk) { FLogBoks->setChecked(logaritmisk); }

void TBefolkningsform::resizeEvent(QResizeEvent* event) {
  TForm::resizeEvent(event);
  // The bar keeps its height and the curve takes the rest: a 560 x 360 window gives a curve 329
  // high with the bar starting at y = 329. The lower limit of 0 prevents a negative height.
  FKontrol->SetBounds(0, 0, width(), std::max(0, height() - Bjaelke));
  FPanel->setGeometry(0, height() - Bjaelke, width(), Bjaelke);
}

void TBefolkningsform::showEvent(QShowEvent* event) {
  TForm::showEvent(event);
  // What was noted while it was hidden.
  FKontrol->Invalidate();
}
