#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// 数据压缩: rewrites the database file compactly.
class TsjysForm : public QDialog
{
    Q_OBJECT
public:
    explicit TsjysForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1; // 开始压缩

public slots:
    void BitBtn1Click();
};

// The compaction with its progress window; false when it failed (the failure has been shown, the
// program is still on its unchanged database).
bool CompactDataFile();
