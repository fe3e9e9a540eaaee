/*
 * Puts the application's look together in two steps: a proxy over Fusion supplies a palette built
 * from TColor constants, and AnvendJetStil installs that style and then sets the same palette on
 * the application.
 */
#include "platform/JetStil.h"

#include "platform/TColor.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class TJetStil : public QProxyStyle {
 public:
  // The proxy takes ownership of the Fusion style and passes to it every call not overridden here.
  TJetStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("Jet"));
  }

  QPalette standardPalette() const override {
    QPalette palet;
    const auto saet = [&palet](QPalette::ColorRole rolle, TColor farve) {
      palet.setColor(QPalette::All, rolle, ColorToQColor(farve));
    };
    saet(QPalette::Window, clBtnFace);
    saet(QPalette::WindowText, clWindowText);
    saet(QPalette::Button, clBtnFace);
    saet(QPalette::ButtonText, clBtnText);
    saet(QPalette::Base, clWindow);
    saet(QPalette::AlternateBase, cl3DLight);
    saet(QPalette::Text, clWindowText);
    saet(QPalette::Highlight, clHighlight);
    saet(QPalette::HighlightedText, clHighlightText);
    saet(QPalette::ToolTipBase, clInfoBk);
    saet(QPalette::ToolTipText, clInfoText);
    saet(QPalette::Light, clBtnHighlight);
    saet(QPalette::Midlight, cl3DLight);
    saet(QPalette::Mid, clBtnShadow);
    saet(QPalette::Dark, cl3DDkShadow);
    saet(QPalette::Shadow, cl3DDkShadow);
    saet(QPalette::Link, clHotLight);
    // These three must follow the calls to saet, which write all colour groups and would otherwise
    // overwrite the disabled grey.
    palet.setColor(QPalette::Disabled, QPalette::WindowText, ColorToQColor(clGrayText));
    palet.setColor(QPalette::Disabled, QPalette::Text, ColorToQColor(clGrayText));
    palet.setColor(QPalette::Disabled, QPalette::ButtonText, ColorToQColor(clGrayText));
    return palet;
  }
};

}  // namespace

void AnvendJetStil(QApplication& app) {
  // setStyle takes ownership, so stil is not deleted here.
  auto* stil = new TJetStil;
  QApplication::setStyle(stil);
  app.setPalette(stil->standardPalette());
}
