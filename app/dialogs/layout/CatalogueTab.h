// The catalogue tab of the sheet layout dialog: find a ready-made sheet
// layout by a part of its file name, or browse the catalogue's folders.
//
// The search runs on a worker thread; meanwhile its button stops it (after
// asking) and the dialog disables what must not run (SearchRunningChanged).
// The matches list the folder that holds each file (brand) and the file
// name (model); the first is chosen at once. Choosing a match or a layout
// file of the tree hands its path to LayoutChosen; a double click on a
// match, or on a layout file of the tree, asks for OK (LayoutActivated).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QThread;
class QTreeView;
class QTreeWidget;

namespace Quillmark5 {

class CatalogueTreeModel;

class CatalogueTab final : public QWidget {
public:
    explicit CatalogueTab(QWidget *parent = nullptr);
    ~CatalogueTab() override;

    // The dialog's side.
    std::function<void(const QString &)> LayoutChosen;
    std::function<void()> LayoutActivated;
    std::function<void(bool)> SearchRunningChanged;
    // Whether a file is a layout file (the preview control reads its
    // flags); unset: none is.
    std::function<bool(const QString &)> IsLayout;

    // The catalogue's folder; the tree lists its folders afresh.
    void SetRoot(const QString &root);
    QString Root() const { return root_; }

    // Browsing the tree (ticked) or searching.
    bool ManualMode() const;
    void SetManualMode(bool manual);
    // In search mode the search box takes the focus when it can.
    void FocusSearchBox();

    // The search button: starts a search of the text in the box, or, while
    // one runs, asks whether to stop it.
    void PressSearch();
    bool SearchRunning() const { return running_; }
    // Waits until the running search has ended and lists its matches.
    void WaitForSearch();
    // The paths listed, in order.
    QStringList ResultPaths() const;

    QTreeWidget *Results() const { return results_; }
    QTreeView *Tree() const { return tree_; }
    CatalogueTreeModel *TreeModel() const { return model_; }
    QLineEdit *SearchText() const { return text_; }
    QPushButton *SearchButton() const { return search_; }
    QCheckBox *ManualBox() const { return manual_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool CheckSearchText();
    void StartSearch();
    void SearchFinished(int generation);
    void UpdateSearchControls();
    void ShowMode();
    void TreeNodeChosen(const QModelIndex &index);
    void TreeNodeActivated(const QModelIndex &index);

    QString root_;
    bool running_ = false;
    // A mouse press on a list is under way; the row or node it made current
    // was chosen by it (so the click that follows does not choose it again).
    bool pressing_ = false;
    bool chosenByPress_ = false;
    int generation_ = 0;
    QThread *worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<QStringList> found_;

    QLabel *caption_ = nullptr;
    QLineEdit *text_ = nullptr;
    QPushButton *search_ = nullptr;
    QTreeWidget *results_ = nullptr;
    QTreeView *tree_ = nullptr;
    CatalogueTreeModel *model_ = nullptr;
    QCheckBox *manual_ = nullptr;
};

} // namespace Quillmark5
