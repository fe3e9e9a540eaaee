#pragma once
// Where each picture lies in the main window's strip of nine 16 x 16
// pictures (app/Billeder.h draws them); the insert dialog's buttons use
// three of them.

enum TBilledNr : int {
  bnPilOp,
  bnPilNed,
  bnPilVenstre,
  bnPilHojre,
  bnInfo,      // an orange information sign in a grey frame
  bnLove,      // a hammer over an anvil
  bnInfoLitt,  // a light blue information sign in a yellow frame
  bnGem,       // a diskette
  bnHent,      // a document
  bnAntal
};
