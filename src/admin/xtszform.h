#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace admin {
class CatalogueDialog;
struct BoardChange;
} // namespace admin

namespace data {
class Connection;
class Dataset;
class Query;
} // namespace data

// 系统设置: the catalogues the front desk works with, and the single-row settings pages.
// The shell (xtszform.cpp) loads, closes and dispatches the grids; each page has its own file.
class TxtszForm : public QDialog
{
    Q_OBJECT
public:
    explicit TxtszForm(QWidget* parent = nullptr);

    // Loads every page, puts the window on `page` and shows it modally (the gate is the caller's).
    void LoadSettingsWindow(int page);
    // Reopens the grid's data-module dataset with the filter its combo box holds, then lays the
    // grid out (titles centred, widths, hidden columns).
    void ReopenGrid(QTableView* grid);
    // Only the layout, for a dataset that is already open.
    void LayoutGrid(QTableView* grid);
    // The grid over the data-module dataset, or null.
    QTableView* gridOf(const data::Query* dataset) const;

    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QTabWidget* PageControl3 = nullptr;

    // Grids (each over its data-module dataset).
    QTableView* DBGrid1 = nullptr;  // ADODS_fjlx
    QTableView* DBGrid2 = nullptr;  // ADODS_spfj
    QTableView* DBGrid3 = nullptr;  // ADODS_splb
    QTableView* DBGrid4 = nullptr;  // ADODS_spxx
    QTableView* DBGrid5 = nullptr;  // ADODS_bc
    QTableView* DBGrid6 = nullptr;  // ADODS_jslx
    QTableView* DBGrid7 = nullptr;  // ADODS_js
    QTableView* DBGrid8 = nullptr;  // ADODS_hydj
    QTableView* DBGrid9 = nullptr;  // ADODS_yhfa
    QTableView* DBGrid10 = nullptr; // ADODS_zdjf
    QTableView* DBGrid11 = nullptr; // ADOQ_yhmx

    // Filters.
    QComboBox* ComboBox2 = nullptr; // 按包间类型过滤
    QComboBox* ComboBox3 = nullptr; // 按项目类别过滤
    QComboBox* ComboBox4 = nullptr; // 按服务等级过滤

    // Page 0: types and hand tags / rooms.
    QPushButton* BitBtn2 = nullptr; // 添加类型
    QPushButton* BitBtn3 = nullptr; // 修改类型
    QPushButton* BitBtn4 = nullptr; // 删除类型
    QPushButton* BitBtn6 = nullptr; // 单个添加
    QPushButton* BitBtn7 = nullptr; // 批量添加
    QPushButton* BitBtn8 = nullptr; // 修改包间
    QPushButton* BitBtn9 = nullptr; // 删除包间
    // Page 1: goods categories and goods.
    QPushButton* BitBtn10 = nullptr; // 添加类型
    QPushButton* BitBtn11 = nullptr; // 修改类型
    QPushButton* BitBtn12 = nullptr; // 删除类型
    QPushButton* BitBtn13 = nullptr; // 添加商品
    QPushButton* BitBtn14 = nullptr; // 修改商品
    QPushButton* BitBtn15 = nullptr; // 删除商品
    QPushButton* BitBtn17 = nullptr; // 提成设置
    // Page 2: technicians.
    QCheckBox* CheckBox1 = nullptr;  // 启用服务生状态
    QCheckBox* CheckBox2 = nullptr;  // 服务生自动排班
    QCheckBox* CheckBox16 = nullptr; // 服务生可以为同一客人提供其它服务
    QPushButton* BitBtn18 = nullptr; // 保存
    QPushButton* BitBtn19 = nullptr; // 添加班次
    QPushButton* BitBtn20 = nullptr; // 修改班次
    QPushButton* BitBtn21 = nullptr; // 删除班次
    QPushButton* BitBtn22 = nullptr; // 添加等级
    QPushButton* BitBtn23 = nullptr; // 修改等级
    QPushButton* BitBtn24 = nullptr; // 删除等级
    QPushButton* BitBtn25 = nullptr; // 添加技师
    QPushButton* BitBtn26 = nullptr; // 修改技师
    QPushButton* BitBtn27 = nullptr; // 删除技师
    // Page 3: members.
    QCheckBox* CheckBox3 = nullptr;  // 启用会员积分
    QCheckBox* CheckBox4 = nullptr;  // 启用储值卡折对比例
    QCheckBox* CheckBox5 = nullptr;  // 启用生日提前提醒
    QLineEdit* Edit2 = nullptr;      // 每消费 … 元积一分
    QLineEdit* Edit3 = nullptr;      // 折对比例为
    QLineEdit* Edit9 = nullptr;      // 生日提前 … 天提醒
    QPushButton* BitBtn28 = nullptr; // 保存
    QPushButton* BitBtn29 = nullptr; // 添加等级
    QPushButton* BitBtn30 = nullptr; // 修改等级
    QPushButton* BitBtn31 = nullptr; // 删除等级
    // Page 4: checkout and billing.
    QCheckBox* CheckBox6 = nullptr;      // 结帐时自动将应收金额取整
    QCheckBox* CheckBox7 = nullptr;      // 结帐时自动将应收金额四舍五入
    QCheckBox* CheckBox8 = nullptr;      // 启用全场打折
    QCheckBox* CheckBox9 = nullptr;      // 2. 消费
    QCheckBox* CheckBox10 = nullptr;     // 2. 此方案仅作用于会员
    QCheckBox* CheckBox11 = nullptr;     // 2. 此方案仅作用于非会员
    QCheckBox* CheckBox12 = nullptr;     // 3. 消费
    QCheckBox* CheckBox13 = nullptr;     // 3. 此方案仅作用于会员
    QCheckBox* CheckBox14 = nullptr;     // 3. 此方案仅作用于非会员
    QCheckBox* CheckBox15 = nullptr;     // 4. (scheme discount)
    QCheckBox* CheckBox18 = nullptr;     // 任意打折
    QLineEdit* Edit4 = nullptr;          // 打折比率
    QLineEdit* Edit5 = nullptr;          // 2. threshold
    QLineEdit* Edit6 = nullptr;          // 2. rate
    QLineEdit* Edit7 = nullptr;          // 3. threshold
    QLineEdit* Edit8 = nullptr;          // 3. amount off
    QPushButton* BitBtn38 = nullptr;     // 保存
    QPushButton* SpeedButton1 = nullptr; // 设置按消费金额对个别项目打折的方案
    QPushButton* BitBtn32 = nullptr;     // 添加类型 (hourly)
    QPushButton* BitBtn33 = nullptr;     // 修改类型 (hourly)
    QPushButton* BitBtn34 = nullptr;     // 删除类型 (hourly)
    QPushButton* BitBtn35 = nullptr;     // 关闭
    // Tab 全天计费.
    QLineEdit* MaskEdit2 = nullptr;  // 全天计费
    QLineEdit* MaskEdit3 = nullptr;  // 半天计费
    QLineEdit* MaskEdit4 = nullptr;  // 一天计费
    QLineEdit* MaskEdit5 = nullptr;  // 时间转全天
    QSpinBox* RxSpinEdit1 = nullptr; // 宽限时间
    QSpinBox* RxSpinEdit2 = nullptr; // 小时转全天
    QCheckBox* CheckBox20 = nullptr; // 开房不足一天的按一天计费
    QPushButton* BitBtn36 = nullptr; // 保存
    // Discount-scheme panel.
    QFrame* Panel21 = nullptr;
    QPushButton* BitBtn5 = nullptr;  // 添加
    QPushButton* BitBtn16 = nullptr; // 删除
    QPushButton* BitBtn39 = nullptr; // 关闭

public slots:
    void FormClose();
    void BitBtn35Click();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();

    // Single-row settings.
    void BitBtn18Click();
    void BitBtn28Click();
    void BitBtn36Click();
    void BitBtn38Click();
    void CheckBox1Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void CheckBox12Click();
    void CheckBox6MouseDown();
    void CheckBox7MouseDown();
    void CheckBox8MouseDown();
    void CheckBox9MouseDown();
    void CheckBox12MouseDown();
    void CheckBox15MouseDown();
    void CheckBox10MouseDown();
    void CheckBox11MouseDown();
    void CheckBox13MouseDown();
    void CheckBox14MouseDown();

    // Openers of the catalogue dialogs.
    void BitBtn2Click();  // 添加类型 -> fjlxForm
    void BitBtn3Click();  // 修改类型 -> fjlxForm
    void BitBtn6Click();  // 单个添加 -> spfjForm
    void BitBtn7Click();  // 批量添加 -> plspfjForm
    void BitBtn8Click();  // 修改包间 -> spfjForm
    void BitBtn10Click(); // -> splbForm
    void BitBtn11Click(); // -> splbForm
    void BitBtn13Click(); // -> spszForm
    void BitBtn14Click(); // -> spszForm
    void BitBtn17Click(); // -> tcszForm
    void BitBtn19Click(); // -> fwbcForm
    void BitBtn20Click(); // -> fwbcForm
    void BitBtn22Click(); // -> fwsdjForm
    void BitBtn23Click(); // -> fwsdjForm
    void BitBtn25Click(); // -> jsszForm
    void BitBtn26Click(); // -> jsszForm
    void BitBtn29Click(); // -> hydjForm
    void BitBtn30Click(); // -> hydjForm
    void BitBtn32Click(); // -> jflxForm
    void BitBtn33Click(); // -> jflxForm
    void BitBtn5Click();  // -> yhfaForm

    // Discount-scheme panel.
    void SpeedButton1Click();
    void DBGrid9CellClick();
    void BitBtn39Click();

    // Deletions.
    void BitBtn4Click();
    void BitBtn9Click();
    void BitBtn12Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn21Click();
    void BitBtn24Click();
    void BitBtn27Click();
    void BitBtn31Click();
    void BitBtn34Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc ends the dialog without a close event: the datasets and filters are closed there too.
    void done(int result) override;

private:
    // One button beside a grid: the member it fills, its name and caption, and its handler.
    struct GridButton
    {
        QPushButton** member;
        QString name;
        QString caption;
        void (TxtszForm::*click)();
    };
    // A grid with its dataset and its column widths (0 hides a column).
    struct GridSpec
    {
        QTableView* grid;
        data::Query* dataset;
        QList<int> widths;
    };
    // A grid narrowed by a filter box: item 0 shows every row, any other item the rows whose
    // columns equal the values the item carries (or its text).
    struct GridFilter
    {
        QComboBox* box;
        QTableView* grid;
        data::Dataset* dataset;
        QStringList columns;
        QString sql; // the dataset's own, unfiltered statement
    };

    // Pages, one file each.
    void buildPage0();
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildSchemePanel(QWidget* page);
    void loadTechnicianSettings();
    void loadMemberSettings();
    void loadCheckoutSettings();
    void loadAllDaySettings();
    void clearModes(QCheckBox* pressed);
    void reopenSchemeItems();

    // Shared by the pages (the shell).
    static QTableView* makeGrid(QWidget* parent, const QString& name);
    // Adds the grid, taking the spare width, to row with its column of buttons at the right.
    QHBoxLayout* gridWithButtons(QHBoxLayout* row, QTableView* grid, std::initializer_list<GridButton> buttons);
    void addButtons(QBoxLayout* into, QWidget* parent, std::initializer_list<GridButton> buttons);
    data::Query* datasetOf(QTableView* grid) const;
    // The dataset of a grid that acts on its selected row: null when closed or empty.
    data::Query* selectedRow(QTableView* grid) const;
    // Asks the dialog to prepare itself, then shows it (not when preparing failed or said no).
    void openNew(admin::CatalogueDialog* dialog);
    void openEdit(QTableView* grid, admin::CatalogueDialog* dialog);
    // Deletes the grid's selected row once confirmed; a failed delete reloads the grid.
    void deleteSelected(QTableView* grid, data::Dataset& rows, const QString& question);
    // Once confirmed, runs a deletion in one transaction; then the grids show what the database
    // holds (the first keeps its selected position; a null grid is skipped) and, when it went
    // through, the board follows.
    void runDeletion(const QString& question, const QString& caption, std::initializer_list<QTableView*> grids,
                     const std::function<admin::BoardChange()>& remove);
    void reopenKeepingRow(QTableView* grid);
    // Saves a single-row setting in one transaction and says so; then each empty box of
    // defaults shows its default. False when the save did not go through.
    bool saveSettings(const std::function<void(data::Connection&)>& save,
                      std::initializer_list<std::pair<QLineEdit*, QString>> defaults = {});
    void applyFilter(QComboBox* box);
    static void setFilter(GridFilter& filter, const QStringList& values);

    QList<GridSpec> m_grids;
    QList<GridFilter> m_filters;
};
