#pragma once

// The frames the maintenance windows share: backup and restore (a heading, a labelled path box and
// three buttons) and compaction and cleanup (a note and one large button).
#include <QString>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace admin {

struct PathDialogControls
{
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
};

// Names and titles the fixed-size dialog, then lays out the heading (the title again), the path
// row and the buttons BitBtn1..3 under the given captions.
PathDialogControls layOutPathDialog(QDialog* dialog, const QString& name, const QString& title,
                                    const QString& pathCaption, const QString& run, const QString& choose);

struct NoteDialogControls
{
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

NoteDialogControls layOutNoteDialog(QDialog* dialog, const QString& name, const QString& title, const QString& note,
                                    const QString& start);

} // namespace admin
