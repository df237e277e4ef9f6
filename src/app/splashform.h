#pragma once

#include <QWidget>

// The start-up picture, shown while the windows are created; the log-in frees it.
class TsplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TsplashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
