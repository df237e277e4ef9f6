#pragma once

#include <QDialog>

class QLabel;

// The progress window the compaction and the cleanup show while they work.
class TysgcForm : public QDialog
{
    Q_OBJECT
public:
    explicit TysgcForm(QWidget* parent = nullptr);

    // Shows the window with its caption and text and paints it before the work starts.
    void ShowProgress(const QString& caption, const QString& text);

    QLabel* Panel1;
};
