/*
 * Builds the controls of two kinds of maintenance window on a dialog supplied by the caller. Both
 * layouts start from fixedDialog and hand back pointers to the controls the caller needs. No
 * signals are connected here, so the buttons' actions are left to the caller.
 */
#include "admin/maintenancedialog.h"

#include "admin/catalogue.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace admin {
namespace {

// Creating the layout with the dialog as parent installs it there, so this can run once per
// dialog. The flags replace the earlier ones, leaving a title bar and a close button.
QVBoxLayout* fixedDialog(QDialog* dialog, const QString& name, const QString& title)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    return new QVBoxLayout(dialog);
}

QPushButton* namedButton(QDialog* dialog, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, dialog);
    b->setObjectName(name);
    return b;
}

} // namespace

PathDialogControls layOutPathDialog(QDialog* dialog, const QString& name, const QString& title,
                                    const QString& pathCaption, const QString& run, const QString& choose)
{
    QVBoxLayout* layout = fixedDialog(dialog, name, title);
    auto* heading = new QLabel(title, dialog);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    // font() returns a copy, so the larger bold version has to be set back on the label; 9 points
    // becomes 15.
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);

    // The struct holds plain pointers; the dialog is the controls' parent and deletes them, so
    // they must not be used after it is gone.
    PathDialogControls c;
    auto* path = new QHBoxLayout;
    path->addWidget(new QLabel(pathCaption, dialog));
    c.Edit1 = new QLineEdit(dialog);
    c.Edit1->setObjectName(QStringLiteral("Edit1"));
    // The stretch of 1 gives the path box all the width its caption does not need.
    path->addWidget(c.Edit1, 1);
    layout->addLayout(path);

    auto* buttons = new QHBoxLayout;
    c.BitBtn1 = namedButton(dialog, QStringLiteral("BitBtn1"), run);
    // The second button takes the choose caption, although run and choose are both passed before
    // the fixed cancel caption is added.
    c.BitBtn2 = namedButton(dialog, QStringLiteral("BitBtn2"), choose);
    c.BitBtn3 = namedButton(dialog, QStringLiteral("BitBtn3"), QStringLiteral("取消"));
    for (QPushButton* b : {c.BitBtn1, c.BitBtn2, c.BitBtn3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    dialog->setFixedSize(390, 166);
    return c;
}

NoteDialogControls layOutNoteDialog(QDialog* dialog, const QString& name, const QString& title, const QString& note,
                                    const QString& start)
{
    QVBoxLayout* layout = fixedDialog(dialog, name, title);
    NoteDialogControls c;
    c.Memo1 = noteBox(dialog, note);
    layout->addWidget(c.Memo1, 1);
    c.BitBtn1 = namedButton(dialog, QStringLiteral("BitBtn1"), start);
    c.BitBtn1->setFixedSize(150, 50);
    QFont font = c.BitBtn1->font();
    // Sized in pixels like the button itself, so the caption keeps its proportion to the 50-pixel
    // height whatever the screen's resolution setting.
    font.setPixelSize(24);
    c.BitBtn1->setFont(font);
    layout->addWidget(c.BitBtn1, 0, Qt::AlignCenter);
    return c;
}

} // namespace admin
