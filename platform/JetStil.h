#pragma once
// The program's own visual style "Jet": Qt's Fusion shapes with a cool
// blue-grey palette taken from the system colours of TColor.

class QApplication;

void AnvendJetStil(QApplication& app);
