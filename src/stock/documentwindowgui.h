#pragma once

#include "stock/documents.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace stock {

// A saved header as the document query hands it to the document window that shows it.
struct SavedHeader
{
    QString number;
    QString type;
    QString partner;
    QString handler;
    QString remark;
    QDate date;
    double payable = 0;
    double paid = 0;
    double receivable = 0;
    double received = 0;
};

// What the four document windows share: the number preview, the date box, the line buttons and
// grid over [临时货单], the handler and remark, printing and saving. Each kind adds its header
// row (stores, supplier) and what it saves.
class DocumentWindow : public QDialog
{
    Q_OBJECT
public:
    // The kind the window saves now (a write-off reads its type list).
    virtual DocumentKind kind() const = 0;

    // Opening from the goods hub for a new document: lists, today's date and number preview,
    // empty lines, the five buttons enabled. False when the database could not be read (the
    // error was shown). The hub shows the window.
    bool PrepareNewDocument();
    // Shows a saved document for viewing: its fields and lines, the five buttons disabled. False
    // when the database could not be read. The caller shows the window.
    bool ShowSavedDocument(const SavedHeader& header);
    // The line grid's layout: titles centred, widths, the time column hidden.
    void LayoutLines();
    // After the lines changed: the purchase windows' total follows.
    virtual void LinesChanged() {}

    QLabel* Label1 = nullptr; // the title
    QLabel* Label3 = nullptr; // the number preview
    QDateEdit* DateEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // add lines
    QPushButton* BitBtn2 = nullptr; // modify a line
    QPushButton* BitBtn3 = nullptr; // delete a line
    QPushButton* BitBtn4 = nullptr; // print
    QPushButton* BitBtn5 = nullptr; // 保存
    QPushButton* BitBtn6 = nullptr; // 关闭
    QTableView* DBGrid1 = nullptr;  // the lines
    QLineEdit* Edit2 = nullptr;     // 货单备注

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void DBGrid1DblClick();
    virtual void FormClose();

protected:
    // caption: the window's; lineWord: "采购", "退货", "调拨" or "损溢" in the button captions.
    DocumentWindow(const QString& instance, const QString& caption, const QString& lineWord, QWidget* parent);
    // The window's rows are built by the kind: header between title and buttons, bottom row
    // before the handler box. Call once from the kind's constructor.
    void buildLayout(QHBoxLayout* headerRow, QHBoxLayout* totalsRow, QComboBox* handlerBox);

    // The kind's own part of the opening and of showing a saved document.
    virtual void prepareOwn(const QStringList& stores) = 0;
    virtual void showOwn(const SavedHeader& header, const QStringList& stores) = 0;
    // Checks before the empty-document check (a transfer's destination); false stops the save.
    virtual bool checkHeader() { return true; }
    virtual QString saveQuestion() const = 0;
    // The header as the window holds it now.
    virtual DocumentHeader header() const = 0;
    // Line editor mode of this window's lines.
    virtual int editMode() const = 0;
    QString reportTitle() const;
    void setEditing(bool enabled);
    void done(int result) override;

    QComboBox* m_handler = nullptr;
};

} // namespace stock
