#pragma once

#include "print/report.h"

#include <QWidget>

#include <memory>

class QCloseEvent;
class QShowEvent;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

// 打印预览: the preview window every report opens; the user pages, zooms and prints from it.
// Each preview is its own top-level window that frees itself on close and owns its report.
class TVornPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TVornPreview(std::shared_ptr<print::Report> report);
    ~TVornPreview() override;

    print::Report& report() const { return *m_report; }
    // The report's printer: what set-up changes and what "打印" prints on.
    QPrinter* printer() const { return m_printer.get(); }

    int currentPage() const; // from 1
    int pageCount() const;
    // Pages outside 1..pageCount() are ignored.
    void setPage(int page);
    int zoomPercent() const;

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;  // 按页面高度显示
    QToolButton* ToolButton2;  // 按页面宽度显示
    QToolButton* ToolButton3;  // 按实际大小显示
    QSlider* TrackBar1;        // 任意比例调节
    QToolButton* ToolButton5;  // 第一页
    QToolButton* ToolButton6;  // 前一页
    QToolButton* ToolButton7;  // 后一页
    QToolButton* ToolButton8;  // 最后一页
    QToolButton* ToolButton10; // 打印机和页面设置
    QToolButton* ToolButton11; // 打印
    QPushButton* BitBtn1;      // 关闭
    QPrintPreviewWidget* QRPreview1;

public slots:
    void FormCreate();
    void FormClose();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void TrackBar1Change();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* addButton(const char* name, const QString& text, const QString& hint);
    void paintPages(QPrinter* printer);
    void scrollToTop();

    std::shared_ptr<print::Report> m_report;
    std::unique_ptr<QPrinter> m_printer;
    int m_zoomPercent = 0;
    // The page shown (from 1) and the report's pages. The preview control holds only the page
    // shown: laid out with the others it would pick its own page from what fits the view.
    int m_page = 1;
    int m_pageCount = 1;
};

// The preview handler of every report form: a new preview on the report, shown maximised and
// not modal (it takes input even while the modal dialog that opened it is running). Returns
// the window, which deletes itself when closed. It keeps its own copy of the report with the rows
// as they are now; the caller's report is left as it was.
TVornPreview* ShowReportPreview(std::shared_ptr<print::Report> report);
