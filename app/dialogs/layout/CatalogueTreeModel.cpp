#include "app/dialogs/layout/CatalogueTreeModel.h"

#include "app/dialogs/layout/CatalogueSearch.h"

namespace Quillmark5 {

struct CatalogueTreeModel::Node {
    QString name;
    QString path;
    bool folder = true;
    bool listed = false;
    bool expanded = false;
    Node *parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;

    Node *Add(const QString &childName, bool isFolder)
    {
        auto child = std::make_unique<Node>();
        child->name = childName;
        child->path = path + u'/' + childName;
        child->folder = isFolder;
        child->listed = !isFolder;
        child->parent = this;
        child->row = static_cast<int>(children.size());
        children.push_back(std::move(child));
        return children.back().get();
    }
};

CatalogueTreeModel::CatalogueTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , root_(std::make_unique<Node>())
{
    root_->listed = true;
}

CatalogueTreeModel::~CatalogueTreeModel() = default;

void CatalogueTreeModel::SetRoot(const QString &root)
{
    beginResetModel();
    root_ = std::make_unique<Node>();
    QString path = root;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    root_->path = path;
    root_->listed = true;
    // The root shows its folders only.
    if (!path.isEmpty())
        for (const QString &name : ListCatalogueFolder(path).folders)
            root_->Add(name, true);
    endResetModel();
}

QString CatalogueTreeModel::Root() const
{
    return root_->path;
}

void CatalogueTreeModel::SetIcons(const QIcon &closedFolder, const QIcon &openFolder, const QIcon &layoutFile)
{
    closedFolder_ = closedFolder;
    openFolder_ = openFolder;
    layoutFile_ = layoutFile;
}

void CatalogueTreeModel::SetExpanded(const QModelIndex &index, bool expanded)
{
    Node *node = NodeOf(index);
    if (node == root_.get() || !node->folder || node->expanded == expanded)
        return;
    node->expanded = expanded;
    dataChanged(index, index, {Qt::DecorationRole});
}

CatalogueTreeModel::Node *CatalogueTreeModel::NodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : root_.get();
}

QString CatalogueTreeModel::PathOf(const QModelIndex &index) const
{
    return index.isValid() ? NodeOf(index)->path : QString();
}

bool CatalogueTreeModel::IsFolder(const QModelIndex &index) const
{
    return index.isValid() && NodeOf(index)->folder;
}

QModelIndex CatalogueTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = NodeOf(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[static_cast<size_t>(row)].get());
}

QModelIndex CatalogueTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = NodeOf(child);
    if (!child.isValid() || node->parent == root_.get())
        return {};
    return createIndex(node->parent->row, 0, node->parent);
}

int CatalogueTreeModel::rowCount(const QModelIndex &parent) const
{
    return static_cast<int>(NodeOf(parent)->children.size());
}

int CatalogueTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool CatalogueTreeModel::hasChildren(const QModelIndex &parent) const
{
    // A folder not yet listed shows that it can be expanded.
    const Node *node = NodeOf(parent);
    return node->folder && (!node->listed || !node->children.empty());
}

bool CatalogueTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = NodeOf(parent);
    return node->folder && !node->listed;
}

void CatalogueTreeModel::fetchMore(const QModelIndex &parent)
{
    Node *node = NodeOf(parent);
    if (!node->folder || node->listed)
        return;
    node->listed = true;
    const CatalogueListing listing = ListCatalogueFolder(node->path);
    const int count = static_cast<int>(listing.folders.size() + listing.files.size());
    if (count == 0) {
        // The expander goes away.
        dataChanged(parent, parent);
        return;
    }
    beginInsertRows(parent, 0, count - 1);
    for (const QString &name : listing.folders)
        node->Add(name, true);
    for (const QString &name : listing.files)
        node->Add(name, false);
    endInsertRows();
}

QVariant CatalogueTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        // A layout file shows its name less the extension.
        return node->folder ? node->name : node->name.chopped(4);
    case Qt::ToolTipRole:
        return node->folder ? QVariant() : QVariant(node->path);
    case Qt::DecorationRole:
        return node->folder ? (node->expanded ? openFolder_ : closedFolder_) : layoutFile_;
    case kPathRole:
        return node->path;
    case kFolderRole:
        return node->folder;
    default:
        return {};
    }
}

} // namespace Quillmark5
