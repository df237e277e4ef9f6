// Placeholder bodies until the board is built.
#include "board/mainform.h"

void TmainForm::SetBoardItemState(const QString&, const QString&) {}
void TmainForm::RebuildBoard() {}
void TmainForm::RefreshBoardTab(const QString&, const QString&, const QString&) {}
void TmainForm::AddBoardTab(const QString&, const QString&) {}
void TmainForm::ReloadBoardItems() {}
