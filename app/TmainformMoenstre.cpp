// The main window's patterns: an RLE pattern's rule applied as if chosen in
// the laws-of-nature dialog, the clipboard (Ctrl+C copies the living cells
// as RLE text, Ctrl+V sets the universe up from an RLE, plaintext or Life
// 1.06 text), and undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z).

#include "platform/Haandter.h"
#include "universe/Rle.h"
#include "universe/RleFil.h"
#include "platform/TApplication.h"
#include "universe/TGrundElement.h"
#include "app/Tmainform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

void Tmainform::LavGenveje() {
  // Shortcuts are taken before the key reaches the form's key preview, so
  // the typed-character commands never see them.
  const auto genvej = [this](const QList<QKeySequence>& taster, const char* navn, void (Tmainform::*handler)()) {
    auto* g = new QShortcut(this);
    g->setKeys(taster);
    g->setObjectName(QString::fromLatin1(navn));
    connect(g, &QShortcut::activated, this, Haandter(this, handler));
  };
  genvej({QKeySequence(QKeySequence::Copy)}, "kopierGenvej", &Tmainform::kopierGenvejActivated);
  genvej({QKeySequence(QKeySequence::Paste)}, "indsaetGenvej", &Tmainform::indsaetGenvejActivated);
  // Both of the usual redo keys, whatever the desktop's own choice.
  genvej({QKeySequence(Qt::CTRL | Qt::Key_Z)}, "fortrydGenvej", &Tmainform::fortrydGenvejActivated);
  genvej({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "gentagGenvej",
         &Tmainform::gentagGenvejActivated);
}

void Tmainform::fortrydGenvejActivated() {
  // With nothing to take back nothing happens, and a run goes on.
  if (!univers || !univers->Gitter().Historik().KanFortryde()) return;
  stopTimer();
  univers->Fortryd();
  visGeneration();
}

void Tmainform::gentagGenvejActivated() {
  if (!univers || !univers->Gitter().Historik().KanGentage()) return;
  stopTimer();
  univers->Gentag();
  visGeneration();
}

void Tmainform::anvendRegel(const TRleRegel& regel) {
  switch (regel.art) {
    case raKendt: {
      const TNaturlove& love = regel.naturlove;
      setNaturlove(love.opstaar, love.bevar1, love.bevar2);
      emit naturloveFraMoenster(love.opstaar, love.bevar1, love.bevar2);
      break;
    }
    case raUkendt: VisInformation(UkendtRegelBesked(regel)); break;
    case raIngen: break;
  }
}

void Tmainform::kopierGenvejActivated() {
  // Copying changes nothing, so a run goes on: it can be copied as it runs.
  if (!univers) {
    VisInformation(QStringLiteral("Der er ikke noget univers at kopiere."));
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(SkrivRle(univers->Gitter())));
}

void Tmainform::indsaetGenvejActivated() {
  stopTimer();
  const QString tekst = QGuiApplication::clipboard()->text();
  // Nothing to paste is no reason to clear the universe.
  if (tekst.isEmpty()) {
    VisInformation(QStringLiteral("Udklipsholderen indeholder ingen tekst."));
    return;
  }
  if (!univers) nytUnivers();
  anvendRegel(univers->IndsaetMoenster(tekst.toStdString(), UdklipsholderSted()));
}
