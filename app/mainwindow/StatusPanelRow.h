#pragma once

#include <QWidget>
#include <vector>

namespace Quillmark5 {

class StatusPanel;

// The status panels in one row, each as wide as its text (a panel never
// cuts its text while it is shown). One panel takes what the others leave.
// Where the row is too narrow for all, the least important panels give way
// in a fixed order; the stretching panel shortens its text with an ellipsis
// only when nothing else can give way.
class StatusPanelRow : public QWidget {
public:
    explicit StatusPanelRow(QWidget *parent = nullptr);
    // givesWay: 0 for a panel that always stays; the higher, the sooner a
    // panel gives way. One panel may stretch.
    void AddPanel(StatusPanel *panel, int givesWay, bool stretch = false);
    // Places the panels again (after a text, a picture or the wish to
    // show a panel changed).
    void Arrange();
    // The panel gave way for lack of room.
    bool GaveWay(const StatusPanel *panel) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item {
        StatusPanel *panel;
        int givesWay;
        bool stretch;
        bool gaveWay;
    };
    std::vector<Item> items_;
    bool arranging_ = false;
};

} // namespace Quillmark5
