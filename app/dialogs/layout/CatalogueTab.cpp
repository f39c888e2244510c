#include "app/dialogs/layout/CatalogueTab.h"

#include "app/dialogs/layout/CatalogueSearch.h"
#include "app/dialogs/layout/CatalogueTreeModel.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Quillmark5 {

namespace {

// The controls of the search and of the tree, told apart by this property.
const char *const kCatalogueModeTag = "catalogueTag";

QIcon CatalogueLayoutIcon()
{
    try {
        return IconFromResource(QStringLiteral("0LAYOUT"));
    } catch (const platform::ComError &) {
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
}

} // namespace

CatalogueTab::CatalogueTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picTab1"));

    caption_ = new QLabel(GetText(111065));
    caption_->setObjectName(QStringLiteral("lbl24"));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("txtText"));
    text_->setMaxLength(255);
    caption_->setBuddy(text_);
    search_ = new QPushButton(GetText(110719));
    search_->setObjectName(QStringLiteral("cmdSearch"));
    search_->setDefault(true);
    text_->installEventFilter(this);
    connect(search_, &QPushButton::clicked, this, [this] { PressSearch(); });

    results_ = new QTreeWidget;
    results_->setObjectName(QStringLiteral("lvwResult"));
    results_->setColumnCount(2);
    results_->setHeaderLabels({GetText(110868), GetText(110869)});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->header()->setStretchLastSection(true);
    // The brand column starts as wide as its heading in every language.
    results_->header()->resizeSection(
        0, std::max(results_->header()->defaultSectionSize(), results_->header()->sectionSizeHint(0)));
    results_->viewport()->installEventFilter(this);
    connect(results_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (!item)
            return;
        chosenByPress_ = pressing_;
        if (LayoutChosen)
            LayoutChosen(item->data(0, Qt::UserRole).toString());
    });
    connect(results_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click on the row already chosen loads it again.
        if (!chosenByPress_ && item && LayoutChosen)
            LayoutChosen(item->data(0, Qt::UserRole).toString());
        chosenByPress_ = false;
    });
    connect(results_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && LayoutActivated)
            LayoutActivated();
    });

    model_ = new CatalogueTreeModel(this);
    QStyle *style = QApplication::style();
    model_->SetIcons(QIcon::fromTheme(QStringLiteral("folder"), style->standardIcon(QStyle::SP_DirClosedIcon)),
                     QIcon::fromTheme(QStringLiteral("folder-open"), style->standardIcon(QStyle::SP_DirOpenIcon)),
                     CatalogueLayoutIcon());
    tree_ = new QTreeView;
    tree_->setObjectName(QStringLiteral("tvwLayouts"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setIconSize(QSize(16, 16));
    tree_->setModel(model_);
    tree_->setExpandsOnDoubleClick(true);
    tree_->viewport()->installEventFilter(this);
    connect(tree_, &QTreeView::expanded, this, [this](const QModelIndex &index) { model_->SetExpanded(index, true); });
    connect(tree_, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { model_->SetExpanded(index, false); });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                chosenByPress_ = pressing_;
                TreeNodeChosen(index);
            });
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (!chosenByPress_)
            TreeNodeChosen(index);
        chosenByPress_ = false;
    });
    connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) { TreeNodeActivated(index); });

    manual_ = new QCheckBox(GetText(111064));
    manual_->setObjectName(QStringLiteral("chkManual"));
    connect(manual_, &QCheckBox::toggled, this, [this] { ShowMode(); });

    for (QWidget *w : {static_cast<QWidget *>(caption_), static_cast<QWidget *>(text_),
                       static_cast<QWidget *>(search_), static_cast<QWidget *>(results_)})
        w->setProperty(kCatalogueModeTag, QStringLiteral("search_auto"));
    tree_->setProperty(kCatalogueModeTag, QStringLiteral("search_manual"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(text_, 1);
    searchRow->addWidget(search_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addLayout(searchRow);
    layout->addWidget(results_, 1);
    layout->addWidget(tree_, 1);
    layout->addWidget(manual_);
    ShowMode();
}

CatalogueTab::~CatalogueTab()
{
    if (worker_) {
        stop_->store(true);
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    if (running_)
        QApplication::restoreOverrideCursor();
}

void CatalogueTab::SetRoot(const QString &root)
{
    root_ = root;
    model_->SetRoot(root);
}

bool CatalogueTab::ManualMode() const
{
    return manual_->isChecked();
}

void CatalogueTab::FocusSearchBox()
{
    if (!ManualMode() && text_->isEnabled() && text_->isVisible())
        text_->setFocus(Qt::ActiveWindowFocusReason);
}

void CatalogueTab::SetManualMode(bool manual)
{
    manual_->setChecked(manual);
    ShowMode();
}

void CatalogueTab::ShowMode()
{
    // The search's controls in search mode, the tree in browse mode.
    const QString shown = manual_->isChecked() ? QStringLiteral("search_manual") : QStringLiteral("search_auto");
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant tag = w->property(kCatalogueModeTag);
        if (tag.isValid())
            w->setVisible(tag.toString() == shown);
    }
}

bool CatalogueTab::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the search box searches, whichever button is the default.
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PressSearch();
            return true;
        }
    }
    if (watched == results_->viewport() || watched == tree_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressing_ = true;
            chosenByPress_ = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            pressing_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogueTab::TreeNodeChosen(const QModelIndex &index)
{
    if (index.isValid() && !model_->IsFolder(index) && LayoutChosen)
        LayoutChosen(model_->PathOf(index));
}

void CatalogueTab::TreeNodeActivated(const QModelIndex &index)
{
    if (!index.isValid() || model_->IsFolder(index))
        return;
    if (IsLayout && IsLayout(model_->PathOf(index)) && LayoutActivated)
        LayoutActivated();
}

bool CatalogueTab::CheckSearchText()
{
    if (!text_->text().isEmpty())
        return true;
    ShowMessage(GetText(110829), MbOk | MbIconExclamation, window());
    text_->setFocus();
    return false;
}

void CatalogueTab::PressSearch()
{
    if (running_) {
        const int32_t answer = ShowMessage(GetText(110825), MbYesNo | MbIconQuestion, window());
        // The search may have ended while the question was open.
        if (answer == MrYes && running_ && stop_) {
            stop_->store(true);
            SearchFinished(generation_);
        }
        return;
    }
    if (CheckSearchText())
        StartSearch();
}

void CatalogueTab::StartSearch()
{
    running_ = true;
    UpdateSearchControls();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    results_->clear();
    stop_ = std::make_shared<std::atomic<bool>>(false);
    found_ = std::make_shared<QStringList>();
    const int generation = ++generation_;
    worker_ = QThread::create([root = root_, text = text_->text(), stop = stop_, found = found_] {
        *found = FindLayoutFiles(root, text, *stop);
    });
    connect(worker_, &QThread::finished, this, [this, generation] { SearchFinished(generation); });
    worker_->start();
}

void CatalogueTab::WaitForSearch()
{
    if (worker_)
        SearchFinished(generation_);
}

void CatalogueTab::SearchFinished(int generation)
{
    if (generation != generation_ || !worker_)
        return;
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    const QStringList found = std::move(*found_);
    found_.reset();

    QList<QTreeWidgetItem *> rows;
    for (const QString &path : found) {
        QString brand;
        QString model;
        if (!SplitLayoutPath(path, brand, model))
            continue;
        auto *row = new QTreeWidgetItem({brand, model});
        row->setData(0, Qt::UserRole, path);
        row->setToolTip(0, path);
        row->setToolTip(1, path);
        rows.append(row);
    }
    results_->addTopLevelItems(rows);
    running_ = false;
    UpdateSearchControls();
    QApplication::restoreOverrideCursor();
    // The first match is loaded at once.
    if (!rows.isEmpty())
        results_->setCurrentItem(rows.front());
    results_->resizeColumnToContents(0);
    results_->setColumnWidth(0, results_->columnWidth(0) + 4);
    results_->resizeColumnToContents(1);
    if (results_->isEnabled() && results_->isVisible())
        results_->setFocus();
}

void CatalogueTab::UpdateSearchControls()
{
    search_->setText(GetText(running_ ? 110826 : 110719));
    for (QWidget *w : {static_cast<QWidget *>(text_), static_cast<QWidget *>(results_),
                       static_cast<QWidget *>(manual_)})
        w->setEnabled(!running_);
    if (SearchRunningChanged)
        SearchRunningChanged(running_);
}

QStringList CatalogueTab::ResultPaths() const
{
    QStringList paths;
    for (int i = 0; i < results_->topLevelItemCount(); ++i)
        paths.append(results_->topLevelItem(i)->data(0, Qt::UserRole).toString());
    return paths;
}

} // namespace Quillmark5
