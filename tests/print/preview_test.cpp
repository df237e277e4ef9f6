/*
 * Drives the print preview window through its own buttons, slider and printer, and checks what it
 * shows, counts and prints. Helpers build small list reports; the fixture's `open` shows one in a
 * window and remembers it, and `TearDown` closes what a test left open and runs the pending
 * deletions before the next test starts. The windows delete themselves on closing, hence the
 * guarded pointers. Printing goes to PDF files in temporary folders, whose page counts are read
 * back. The last test runs inside a modal dialog's event loop and sends its clicks and key through
 * the window system.
 */
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace print;

namespace {

// A list of `rows` lines: 45 to an A4 page.
std::shared_ptr<Report> pagedReport(int rows)
{
    QVector<QStringList> values;
    // Rows are numbered from 1, so pages differ in their text. With `rows` 0 the source still has
    // its column but no line.
    for (int i = 0; i < rows; ++i)
        values.append({QString::number(i + 1)});
    auto report = std::make_shared<Report>();
    report->setRows(std::make_shared<TableRows>(QStringList{"序号"}, values));
    // 45 lines of 6 mm under the 7 mm header take 277 mm, which is A4's height less 10 mm at top
    // and bottom. 100 rows therefore fill three pages with 45, 45 and 10 lines.
    report->band(BandKind::ColumnHeader, 7).add(label(QRectF(0, 0, 40, 7), "序号").boxed());
    report->band(BandKind::Detail, 6).add(field(QRectF(0, 0, 40, 6), "序号").boxed());
    return report;
}

// Runs the deletions that closing a window has queued. A deferred delete waits for control to
// return to the event loop, which a test body does not do by itself, so these events are sent by
// their type first; `processEvents` then handles whatever else is waiting.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class Preview : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const QPointer<TVornPreview>& p : m_open) {
            // A window that a test has already closed and flushed is null here, because `QPointer`
            // clears itself when its object is destroyed.
            if (p)
                p->close();
        }
        flushDeletes();
    }
    // Tests should show previews through this method, so that `TearDown` can find them. The raw
    // pointer it returns dangles once the window has been closed and its deletion has run; a test
    // that looks at a window after that holds a `QPointer` instead.
    TVornPreview* open(std::shared_ptr<Report> report)
    {
        TVornPreview* preview = ShowReportPreview(std::move(report));
        m_open.append(preview);
        return preview;
    }

    QList<QPointer<TVornPreview>> m_open;
};

TEST_F(Preview, OpensMaximisedOnPageOneAtSixtySixPerCent)
{
    auto report = pagedReport(100);
    ASSERT_EQ(report->pageCount(), 3);
    TVornPreview* preview = open(report);
    EXPECT_EQ(preview->windowTitle(), QString("打印预览"));
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->parentWidget(), nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(preview->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The normal geometry is the size the window goes back to when it is no longer maximised, so
    // it can be checked while the window fills the screen.
    EXPECT_EQ(preview->normalGeometry().size(), QSize(700, 500));
    EXPECT_EQ(preview->windowModality(), Qt::NonModal);
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->currentPage(), 1);
    // The zoom is twice the bar's position: 33 gives 66 %, and the widget's factor is that
    // percentage over 100.
    EXPECT_EQ(preview->TrackBar1->value(), 33);
    EXPECT_EQ(preview->zoomPercent(), 66);
    EXPECT_NEAR(preview->QRPreview1->zoomFactor(), 0.66, 1e-9);
    EXPECT_EQ(preview->QRPreview1->viewMode(), QPrintPreviewWidget::SinglePageView);
    auto* view = preview->QRPreview1->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->backgroundBrush().color(), QColor(0, 128, 0));
}

TEST_F(Preview, ToolBarRunsLeftToRightWithItsHints)
{
    TVornPreview* preview = open(pagedReport(1));
    // Flattens the bar into one list, so that a wrong order, a missing separator and a changed
    // hint fail in the same comparison. A widget without a tool tip is listed with its `text`
    // property instead.
    QStringList order;
    for (QAction* action : preview->ToolBar1->actions()) {
        if (action->isSeparator())
            order << "|";
        else if (QWidget* w = preview->ToolBar1->widgetForAction(action))
            order << w->objectName() + ":" + (w->toolTip().isEmpty() ? w->property("text").toString() : w->toolTip());
    }
    EXPECT_EQ(order, QStringList({"ToolButton1:按页面高度显示", "ToolButton2:按页面宽度显示",
                                  "ToolButton3:按实际大小显示", "TrackBar1:任意比例调节", "|", "ToolButton5:第一页",
                                  "ToolButton6:前一页", "ToolButton7:后一页", "ToolButton8:最后一页", "|",
                                  "ToolButton10:打印机和页面设置", "ToolButton11:打印", "|", "BitBtn1:关闭"}));
}

TEST_F(Preview, PagesStayWithinOneToTheLast)
{
    TVornPreview* preview = open(pagedReport(100));
    struct Step
    {
        QToolButton* button;
        int page;
    };
    // Starting from page 1 of 3, the steps also press previous on the first page and next on the
    // last, where the page must stay. Each step begins where the one before it ended, so their
    // order matters.
    const QVector<Step> steps{{preview->ToolButton6, 1}, {preview->ToolButton7, 2}, {preview->ToolButton7, 3},
                              {preview->ToolButton7, 3}, {preview->ToolButton6, 2}, {preview->ToolButton5, 1},
                              {preview->ToolButton8, 3}, {preview->ToolButton5, 1}};
    for (int i = 0; i < steps.size(); ++i) {
        QTest::mouseClick(steps[i].button, Qt::LeftButton);
        EXPECT_EQ(preview->currentPage(), steps[i].page) << "step " << i;
    }
    preview->setPage(0);
    EXPECT_EQ(preview->currentPage(), 1);
    // Page 4 of 3 is ignored, not cut down to the last page: the preview stays on 1 and does not
    // go to 3.
    preview->setPage(4);
    EXPECT_EQ(preview->currentPage(), 1);
}

// Roll slips of 58 x 50 mm, each page footed with its number.
std::shared_ptr<Report> shortPagesReport(int rows)
{
    auto report = pagedReport(rows);
    // The 5 mm margins leave 40 mm of height; less the 7 mm header and the 6 mm footer, 27 mm
    // remain, enough for 4 lines. So 5, 12 and 40 rows make 2, 3 and 10 pages.
    report->setPageSize(QSizeF(58, 50));
    report->setMargins(rollMargins());
    report->band(BandKind::PageFooter, 6).add(expression(QRectF(0, 0, 40, 6), [](const Context& c) {
        return QStringLiteral("第%1页").arg(c.page);
    }));
    return report;
}

// Several short pages fit the view at once; still the preview opens on page 1 and turns one page
// at a time, showing the page it counts.
TEST_F(Preview, ShortPagesStartAtPageOneAndTurnOneAtATime)
{
    for (int rows : {5, 12, 40}) {
        SCOPED_TRACE(rows);
        auto report = shortPagesReport(rows);
        const int pages = report->pageCount();
        ASSERT_GE(pages, 2);
        TVornPreview* preview = open(report);
        // The picture taken below is the reference for later comparisons, so the window has to be
        // on screen and its pending events handled before it is grabbed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        QTest::qWait(20);
        EXPECT_EQ(preview->pageCount(), pages);
        EXPECT_EQ(preview->currentPage(), 1);
        // The form counts the pages of the report, while the widget inside it is given a single
        // one. That is what keeps several short pages from appearing side by side.
        EXPECT_EQ(preview->QRPreview1->pageCount(), 1) << "one page at a time";
        const QImage first = preview->QRPreview1->grab().toImage();

        // Goes one click past the end: with 3 pages the clicks must give 2, 3 and 3 again. The way
        // back does the same at the front, giving 2, 1 and 1.
        for (int page = 2; page <= pages + 1; ++page) {
            QTest::mouseClick(preview->ToolButton7, Qt::LeftButton);
            QTest::qWait(5);
            EXPECT_EQ(preview->currentPage(), std::min(page, pages)) << "next, towards " << page;
        }
        // Comparing pictures catches a page counter that moves while the view stays where it was.
        // The line numbers and the footer make the pages differ.
        EXPECT_NE(preview->QRPreview1->grab().toImage(), first) << "the last page is shown";
        EXPECT_NEAR(preview->QRPreview1->zoomFactor(), 0.66, 1e-9) << "turning keeps the zoom";
        for (int page = pages - 1; page >= 0; --page) {
            QTest::mouseClick(preview->ToolButton6, Qt::LeftButton);
            QTest::qWait(5);
            EXPECT_EQ(preview->currentPage(), std::max(page, 1)) << "previous, towards " << page;
        }
        EXPECT_EQ(preview->QRPreview1->grab().toImage(), first) << "page 1 is shown again";
        preview->close();
    }
}

TEST_F(Preview, ZoomFollowsTheTrackBarAndTheButtons)
{
    TVornPreview* preview = open(pagedReport(10));
    // The bar's end stands for 200 %, so its positions run up to 100.
    preview->TrackBar1->setValue(preview->TrackBar1->maximum());
    EXPECT_EQ(preview->zoomPercent(), 200);
    EXPECT_NEAR(preview->QRPreview1->zoomFactor(), 2.0, 1e-9);
    preview->TrackBar1->setValue(0);
    EXPECT_EQ(preview->zoomPercent(), 0);
    preview->grab(); // a page drawn at 0 % must not upset the view

    QTest::mouseClick(preview->ToolButton3, Qt::LeftButton);
    EXPECT_EQ(preview->zoomPercent(), 100);

    QTest::mouseClick(preview->ToolButton1, Qt::LeftButton);
    EXPECT_EQ(preview->QRPreview1->zoomMode(), QPrintPreviewWidget::FitInView);
    QTest::mouseClick(preview->ToolButton2, Qt::LeftButton);
    EXPECT_EQ(preview->QRPreview1->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // The fitted factor depends on the window's size, so the test asks just that it does not round
    // to 0 %, which also shows that the earlier zero zoom has not stuck.
    const double widthFit = preview->QRPreview1->zoomFactor();
    EXPECT_NE(qRound(widthFit * 100), 0);

    // Moving the bar afterwards sets the zoom from its position again.
    preview->TrackBar1->setValue(25);
    EXPECT_EQ(preview->QRPreview1->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_EQ(preview->zoomPercent(), 50);
}

TEST_F(Preview, FreesItselfWhenClosedEitherWay)
{
    auto report = pagedReport(3);
    // Guarded pointers tell a destroyed window from a hidden one: they turn null on destruction
    // alone.
    QPointer<TVornPreview> byButton = open(report);
    QPointer<TVornPreview> byTitleBar = open(report);
    EXPECT_NE(byButton.data(), byTitleBar.data()) << "each showing is a window of its own";
    EXPECT_TRUE(byButton->isVisible());
    EXPECT_TRUE(byTitleBar->isVisible());

    QTest::mouseClick(byButton->BitBtn1, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(byButton.isNull());
    ASSERT_FALSE(byTitleBar.isNull()) << "closing one leaves the other";

    byTitleBar->close();
    flushDeletes();
    EXPECT_TRUE(byTitleBar.isNull());

    // The report outlives the two windows that showed it and can be opened again, starting at page
    // 1.
    QPointer<TVornPreview> again = open(report);
    EXPECT_FALSE(again.isNull());
    EXPECT_EQ(again->currentPage(), 1);
}

TEST_F(Preview, ShowsThePagesOfTheMomentItOpened)
{
    // The test keeps its own handle on the source, so it can add rows behind the report's back
    // once the preview is open.
    auto rows = std::make_shared<TableRows>(QStringList{"序号"}, QVector<QStringList>{{"1"}});
    auto report = pagedReport(0);
    report->setRows(rows);
    TVornPreview* preview = open(report);
    for (int i = 0; i < 100; ++i)
        rows->append({"x"});
    // Forces the pages to be drawn again. If the preview read the live source, the 101 rows would
    // now spread over three pages.
    preview->QRPreview1->updatePreview();
    EXPECT_EQ(preview->pageCount(), 1);
    EXPECT_EQ(preview->report().rowCount(), 1);
}

// A report form is filled and previewed again and again: each preview keeps its own pages, and
// the form keeps reading its live rows for the next use.
TEST_F(Preview, LeavesTheCallersReportAsItWas)
{
    auto rows = std::make_shared<TableRows>(QStringList{"序号"}, QVector<QStringList>{{"1"}});
    auto report = pagedReport(0);
    report->setRows(rows);
    TVornPreview* first = open(report);
    EXPECT_EQ(report->rows(), rows.get()) << "the caller's source is not swapped for a copy";

    for (int i = 0; i < 100; ++i)
        rows->append({"x"});
    report->band(BandKind::Title, 10).add(label(QRectF(0, 0, 40, 8), "第二次"));
    TVornPreview* second = open(report);
    // Two pages hold at most 90 of these lines, so 101 rows reach a third page. The second preview
    // therefore shows the rows added since the first one opened.
    EXPECT_EQ(second->pageCount(), 3);
    EXPECT_EQ(second->report().rowCount(), 101);

    // Drawing the older window again after the caller's report has changed would reveal bands or
    // rows shared between the two.
    first->QRPreview1->updatePreview();
    EXPECT_EQ(first->pageCount(), 1);
    EXPECT_EQ(first->report().rowCount(), 1);
    EXPECT_FALSE(first->report().hasBand(BandKind::Title)) << "a later filling does not reach an open preview";
}

TEST_F(Preview, AnEmptyReportStillPreviewsOnePage)
{
    TVornPreview* preview = open(pagedReport(0));
    EXPECT_EQ(preview->pageCount(), 1);
    // Going to the last page of a report without rows must land on page 1, not on page 0.
    QTest::mouseClick(preview->ToolButton8, Qt::LeftButton);
    EXPECT_EQ(preview->currentPage(), 1);
}

// A picture of the window for a person to look at.
TEST_F(Preview, WritesAPictureOfTheWindow)
{
    const QString folder = QStringLiteral(LANYUE_PICTURE_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    TVornPreview* preview = open(pagedReport(60));
    // The window opens maximised, so it is brought back to normal first; the picture then has the
    // same size whatever the screen.
    preview->showNormal();
    preview->resize(900, 650);
    QTest::qWait(20);
    EXPECT_TRUE(preview->grab().save(folder + "/print_preview_window.png"));
}

// Reads the page total from the page tree of a PDF: the number after the first `/Count `. Returns
// -1 when the file can't be opened and 0 when the entry is absent or unreadable, so neither case
// passes for a printed document.
int pdfPages(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = pdf.readAll();
    const int at = bytes.indexOf("/Count ");
    // Skips the 7 characters of the key and takes the 4 bytes after it, then cuts at the line end:
    // `3`, a newline and `>>` give 3. Totals of up to 4 digits fit.
    return at < 0 ? 0 : bytes.mid(at + 7, 4).trimmed().split('\n').first().toInt();
}

TEST_F(Preview, PrintsOnTheReportsPrinter)
{
    QTemporaryDir dir;
    TVornPreview* preview = open(pagedReport(100));
    // The print button uses the printer set up here, so directing it to a PDF file lets the test
    // print without a device or a dialog.
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(dir.filePath("direct.pdf"));
    QTest::mouseClick(preview->ToolButton11, Qt::LeftButton);
    EXPECT_EQ(pdfPages(dir.filePath("direct.pdf")), 3);
    EXPECT_TRUE(preview->isVisible()) << "the preview stays open";
}

// Printing prints every page, whichever is shown.
TEST_F(Preview, PrintsEveryPageFromAnyPage)
{
    QTemporaryDir dir;
    auto report = shortPagesReport(12);
    TVornPreview* preview = open(report);
    // Leaves page 1 before printing. The 12 rows make 3 pages; the file must hold them all, and
    // the window must still be on page 2 afterwards.
    QTest::mouseClick(preview->ToolButton7, Qt::LeftButton);
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(dir.filePath("slips.pdf"));
    QTest::mouseClick(preview->ToolButton11, Qt::LeftButton);
    EXPECT_EQ(pdfPages(dir.filePath("slips.pdf")), report->pageCount());
    EXPECT_EQ(preview->currentPage(), 2);
}

// Set-up only sets the printer up, confirmed or not; printing is "打印"'s alone.
TEST_F(Preview, PrinterSetUpDoesNotPrint)
{
    QTemporaryDir dir;
    TVornPreview* preview = open(pagedReport(10));
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    // The casts to `int` give both pairs the same type, which the braced list needs. Each answer
    // gets a file name of its own, so a stray print can be traced to it.
    for (const auto& [answer, file] :
         {std::pair{int(QDialog::Rejected), "cancelled.pdf"}, std::pair{int(QDialog::Accepted), "confirmed.pdf"}}) {
        preview->printer()->setOutputFileName(dir.filePath(file));
        QString confirm;
        // `answer` is copied by name because a structured binding can't be captured directly in
        // C++17. The script has to exist before the click, since the click does not return until
        // the dialog is answered.
        ui::ModalScript script([answer = answer, &confirm](QDialog* d) {
            if (auto* buttons = d->findChild<QDialogButtonBox*>())
                confirm = buttons->button(QDialogButtonBox::Ok)->text();
            return answer;
        });
        QTest::mouseClick(preview->ToolButton10, Qt::LeftButton);
        EXPECT_EQ(script.shown(), QStringList{"PrintDialog"});
        EXPECT_EQ(confirm, QString("确定")) << file;
        EXPECT_FALSE(QFile::exists(dir.filePath(file))) << file;
    }
    EXPECT_TRUE(preview->isVisible());
    // The printer still has the last name set in the loop, so the print button writes
    // `confirmed.pdf`. Its single page shows that the printer works and that the files were absent
    // for the right reason.
    QTest::mouseClick(preview->ToolButton11, Qt::LeftButton);
    EXPECT_EQ(pdfPages(dir.filePath("confirmed.pdf")), 1);
}

// Clicks through the window system, as a user would: a window blocked by a modal dialog drops it.
void clickThroughWindow(QWidget* target)
{
    // A click sent to a widget reaches it directly, past the modal check; one sent to the window
    // handle is checked like real input. The point is the target's centre in window coordinates,
    // and the window must have been shown, or it has no handle yet.
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

TEST_F(Preview, TakesInputWhileTheModalDialogThatOpenedItRuns)
{
    QDialog dialog;
    dialog.setWindowTitle("开单");
    dialog.resize(300, 200);
    auto* ok = new QPushButton("确定", &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    bool dialogClosedByClick = false;

    bool ranModal = false;
    int pageAfterClick = 0;
    int keysSeen = 0;
    int blockedClicks = 0;
    // `exec` blocks, so the steps are queued beforehand and run from the dialog's own event loop,
    // while it is modal. Results go into the outer variables and are checked after the dialog has
    // closed.
    QTimer::singleShot(0, &dialog, [&] {
        ranModal = QApplication::activeModalWidget() == &dialog;

        // A plain window shown now is blocked: the clicks below would prove nothing otherwise.
        QWidget plain;
        auto* button = new QPushButton("x", &plain);
        QObject::connect(button, &QPushButton::clicked, [&] { ++blockedClicks; });
        plain.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&plain));
        clickThroughWindow(button);

        TVornPreview* preview = open(pagedReport(100));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        EXPECT_TRUE(preview->isEnabled());
        clickThroughWindow(preview->ToolButton7);
        pageAfterClick = preview->currentPage();

        struct KeyCounter : QObject
        {
            int* seen;
            QWidget* window;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // A key press arrives at the window handle first and then at the widgets; counting
                // widgets of this window alone proves that it got through. An ignored key may be
                // passed on to parent widgets and counted again, so the test asks for more than 0
                // and not for exactly 1.
                if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->window() == window)
                    ++*seen;
                // Returning false lets the event travel on, so watching does not change what the
                // window does with it.
                return false;
            }
        } counter;
        counter.seen = &keysSeen;
        counter.window = preview;
        qApp->installEventFilter(&counter);
        preview->activateWindow();
        QTest::keyClick(preview->windowHandle(), Qt::Key_Right);
        qApp->removeEventFilter(&counter);

        // The dialog under the preview is not blocked by it either.
        clickThroughWindow(ok);
        dialogClosedByClick = !dialog.isVisible();
        // If the click did not close the dialog, `exec` would run on and the test would hang;
        // rejecting it turns that into a failed check.
        if (!dialogClosedByClick)
            dialog.reject();
    });
    dialog.exec();

    EXPECT_TRUE(ranModal);
    EXPECT_EQ(blockedClicks, 0);
    EXPECT_EQ(pageAfterClick, 2);
    EXPECT_GT(keysSeen, 0);
    EXPECT_TRUE(dialogClosedByClick);
}

} // namespace
