#pragma once
// The main window's nine 16 x 16 pictures, drawn by the program itself:
// 0-3 arrows up, down, left, right; 4 an orange information sign in a grey
// frame; 5 a hammer over an anvil; 6 a light blue information sign in a
// yellow frame; 7 a diskette; 8 a document.

#include "platform/TImageList.h"

TImageList LavImageList1();
