// The layout catalogue as a folder tree for a QTreeView: the catalogue's
// root lists its folders (one per kind of paper); a folder lists its
// sub-folders and then its layout files, each in name order, the first
// time it is expanded, and keeps that listing. Nodes are told apart by
// their full paths, so folders of the same name in different places each
// list their own files. Links are neither listed nor followed.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>
#include <vector>

namespace Quillmark5 {

class CatalogueTreeModel final : public QAbstractItemModel {
public:
    // The full path of a node (a folder without a trailing "/").
    static constexpr int kPathRole = Qt::UserRole + 1;
    // True for a folder node.
    static constexpr int kFolderRole = Qt::UserRole + 2;

    explicit CatalogueTreeModel(QObject *parent = nullptr);
    ~CatalogueTreeModel() override;

    // Lists the folders of root afresh (nothing for a missing root).
    void SetRoot(const QString &root);
    QString Root() const;
    // The pictures: a closed folder, an open folder, a layout file.
    void SetIcons(const QIcon &closedFolder, const QIcon &openFolder, const QIcon &layoutFile);
    // The view expanded or collapsed a folder: its picture follows.
    void SetExpanded(const QModelIndex &index, bool expanded);

    QString PathOf(const QModelIndex &index) const;
    bool IsFolder(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Node;
    Node *NodeOf(const QModelIndex &index) const;

    std::unique_ptr<Node> root_;
    QIcon closedFolder_;
    QIcon openFolder_;
    QIcon layoutFile_;
};

} // namespace Quillmark5
