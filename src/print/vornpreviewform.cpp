#include "print/vornpreviewform.h"

#include "ui/modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kRestoredWidth = 700;
constexpr int kRestoredHeight = 500;
// A zero scale would make the page's transform singular; 0 % shows the page as a speck.
constexpr double kSmallestZoom = 0.005;

// The printer chosen in the set-up dialog serves the next previews too, as one report printer did.
QString& chosenPrinterName()
{
    static QString name;
    return name;
}

} // namespace

TVornPreview::TVornPreview(std::shared_ptr<print::Report> report)
    : QWidget(nullptr, Qt::Window), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Our own copy: the caller refills its report for the next use while this preview still shows
    // and prints the pages of this moment, and the caller's rows stay live for that next use.
    m_report = report ? std::make_shared<print::Report>(*report) : std::make_shared<print::Report>();
    m_report->freezeRows();
    m_pageCount = std::max(1, m_report->pageCount());
    if (!chosenPrinterName().isEmpty())
        m_printer->setPrinterName(chosenPrinterName());

    setObjectName("VornPreview");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowTitle("打印预览");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(ToolBar1);

    ToolButton1 = addButton("ToolButton1", "整页", "按页面高度显示");
    ToolButton2 = addButton("ToolButton2", "页宽", "按页面宽度显示");
    ToolButton3 = addButton("ToolButton3", "100%", "按实际大小显示");
    TrackBar1 = new QSlider(Qt::Horizontal, ToolBar1);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setToolTip("任意比例调节");
    TrackBar1->setRange(0, 100);
    TrackBar1->setFixedWidth(150);
    ToolBar1->addWidget(TrackBar1);
    ToolBar1->addSeparator();
    ToolButton5 = addButton("ToolButton5", "首页", "第一页");
    ToolButton6 = addButton("ToolButton6", "上页", "前一页");
    ToolButton7 = addButton("ToolButton7", "下页", "后一页");
    ToolButton8 = addButton("ToolButton8", "末页", "最后一页");
    ToolBar1->addSeparator();
    ToolButton10 = addButton("ToolButton10", "设置", "打印机和页面设置");
    ToolButton11 = addButton("ToolButton11", "打印", "打印");
    ToolBar1->addSeparator();
    BitBtn1 = new QPushButton("关闭", ToolBar1);
    BitBtn1->setObjectName("BitBtn1");
    ToolBar1->addWidget(BitBtn1);

    ToolButton5->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    ToolButton6->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    ToolButton7->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    ToolButton8->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    QRPreview1 = new QPrintPreviewWidget(m_printer.get(), this);
    QRPreview1->setObjectName("QRPreview1");
    QRPreview1->setViewMode(QPrintPreviewWidget::SinglePageView);
    if (auto* view = QRPreview1->findChild<QGraphicsView*>())
        view->setBackgroundBrush(QColor(0, 128, 0));
    layout->addWidget(QRPreview1, 1);

    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this, &TVornPreview::paintPages);
    connect(ToolButton1, &QToolButton::clicked, this, &TVornPreview::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TVornPreview::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TVornPreview::ToolButton3Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TVornPreview::TrackBar1Change);
    connect(ToolButton5, &QToolButton::clicked, this, &TVornPreview::ToolButton5Click);
    connect(ToolButton6, &QToolButton::clicked, this, &TVornPreview::ToolButton6Click);
    connect(ToolButton7, &QToolButton::clicked, this, &TVornPreview::ToolButton7Click);
    connect(ToolButton8, &QToolButton::clicked, this, &TVornPreview::ToolButton8Click);
    connect(ToolButton10, &QToolButton::clicked, this, &TVornPreview::ToolButton10Click);
    connect(ToolButton11, &QToolButton::clicked, this, &TVornPreview::ToolButton11Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TVornPreview::BitBtn1Click);

    // Restored size, centred; ShowReportPreview opens it maximised.
    resize(kRestoredWidth, kRestoredHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A modal dialog running now would block a window of its own; as the dialog's transient child
    // the preview stays usable, and the dialog stays usable too.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        winId();
        if (QWindow* window = windowHandle())
            window->setTransientParent(modal->window()->windowHandle());
    }

    QRPreview1->updatePreview();
    FormCreate();
}

TVornPreview::~TVornPreview()
{
    // The preview control paints on our printer: let it go first.
    delete QRPreview1;
}

QToolButton* TVornPreview::addButton(const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    ToolBar1->addWidget(button);
    return button;
}

void TVornPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &TVornPreview::scrollToTop);
}

// The preview control centres a page taller than the view; a reader starts at its top.
void TVornPreview::scrollToTop()
{
    if (auto* view = QRPreview1->findChild<QGraphicsView*>())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}

void TVornPreview::paintPages(QPrinter* printer)
{
    m_report->render(*printer, m_page - 1, m_page - 1);
}

int TVornPreview::currentPage() const
{
    return m_page;
}

int TVornPreview::pageCount() const
{
    return m_pageCount;
}

void TVornPreview::setPage(int page)
{
    if (page < 1 || page > pageCount() || page == m_page)
        return;
    m_page = page;
    QRPreview1->updatePreview();
    scrollToTop();
}

int TVornPreview::zoomPercent() const
{
    if (QRPreview1->zoomMode() != QPrintPreviewWidget::CustomZoom)
        return qRound(QRPreview1->zoomFactor() * 100);
    return m_zoomPercent;
}

void TVornPreview::FormCreate()
{
    TrackBar1->setValue(TrackBar1->maximum() / 3);
    TrackBar1Change(); // also when the bar already stood there
}

void TVornPreview::FormClose()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TVornPreview::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TVornPreview::ToolButton1Click()
{
    QRPreview1->setZoomMode(QPrintPreviewWidget::FitInView);
}

void TVornPreview::ToolButton2Click()
{
    QRPreview1->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

void TVornPreview::ToolButton3Click()
{
    m_zoomPercent = 100;
    QRPreview1->setZoomFactor(1.0);
}

void TVornPreview::TrackBar1Change()
{
    m_zoomPercent = 2 * TrackBar1->value();
    QRPreview1->setZoomFactor(std::max(kSmallestZoom, m_zoomPercent / 100.0));
}

void TVornPreview::ToolButton5Click()
{
    setPage(1);
}

void TVornPreview::ToolButton6Click()
{
    setPage(currentPage() - 1);
}

void TVornPreview::ToolButton7Click()
{
    setPage(currentPage() + 1);
}

void TVornPreview::ToolButton8Click()
{
    setPage(pageCount());
}

void TVornPreview::ToolButton10Click()
{
    // The platform's print dialog serves as the set-up: it only sets the printer up and printing
    // is left to "打印", so its confirming button must not say it prints.
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle("打印机和页面设置");
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("确定");
    }
    if (ui::showModal(&dialog) != QDialog::Accepted)
        return;
    chosenPrinterName() = m_printer->printerName();
    QRPreview1->updatePreview();
}

void TVornPreview::ToolButton11Click()
{
    // Every page of the report, not only the one shown.
    m_report->render(*m_printer);
}

void TVornPreview::BitBtn1Click()
{
    close();
}

TVornPreview* ShowReportPreview(std::shared_ptr<print::Report> report)
{
    auto* preview = new TVornPreview(std::move(report));
    // Owned by the application: a preview still open when the program ends goes with it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, preview, &QWidget::close);
    preview->showMaximized();
    return preview;
}
