#pragma once
// The root of the kit's field grids: a custom-drawn control that may hold
// child controls, 64 × 64 pixels and of the window colour when new. It
// publishes its place, alignment, colour and visibility, so form files can
// set them. It reacts to no input of its own.

#include "platform/TCustomControl.h"

class TGrundFelt : public TCustomControl {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(Plads::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(bool AlignWithMargins READ AlignWithMargins WRITE SetAlignWithMargins)
  Q_PROPERTY(TMargins Margins READ Margins WRITE SetMargins)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("Standard:Align", "alNone")
  Q_CLASSINFO("Standard:AlignWithMargins", "False")
  Q_CLASSINFO("Standard:Color", "clWindow")
  Q_CLASSINFO("Standard:Visible", "True")

 public:
  Q_INVOKABLE explicit TGrundFelt(QWidget* AOwner = nullptr);
};
