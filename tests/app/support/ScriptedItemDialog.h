// Stands in for the active-item dialog while installed: each opening is
// recorded (caption, the item as it came, group index) and answered by the
// test's step, which may change the item, and its answer (OK or Cancel).
#pragma once

#include "app/shell/ActiveTextDialog.h"
#include "engine/model/RtfStringEx.h"

#include <functional>
#include <memory>
#include <vector>

namespace QuillmarkTest {

struct ItemDialogCall {
    QString caption;
    int32_t kind = 0;
    int32_t groupIndex = 0;
    double start = 0;
    int32_t step = 0;
    int32_t digits = 0;
    int32_t repetitions = 0;
    int32_t wrap = 0;
    int32_t counterType = 0;
    int32_t reference = 0;
    QString field;
};

class ItemDialogScope {
public:
    ItemDialogScope()
    {
        previous_ = Quillmark5::SetActiveTextDialogFactory([this] { return std::make_unique<Dialog>(*this); });
    }
    ~ItemDialogScope() { Quillmark5::SetActiveTextDialogFactory(previous_); }

    std::vector<ItemDialogCall> calls;
    // Changes the item as the user would; returns the answer (true: OK).
    std::function<bool(kvLabelPrinter5::RtfStringEx &)> step = [](kvLabelPrinter5::RtfStringEx &) { return true; };

private:
    class Dialog final : public Quillmark5::ActiveTextDialog {
    public:
        explicit Dialog(ItemDialogScope &scope) : scope_(scope) {}
        bool Edit(QWidget *, const QString &caption, const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item,
                  const std::shared_ptr<kvLabelPrinter5::IMoveable> &, int32_t groupIndex) override
        {
            scope_.calls.push_back({caption, item->ExStringType(), groupIndex, item->CounterStart(),
                                    item->CounterStep(), item->CounterNumDigits(), item->CounterRepetitions(),
                                    item->CounterWrapValue(), item->CounterType(), item->Reference(), item->Field()});
            return scope_.step(*item);
        }

    private:
        ItemDialogScope &scope_;
    };
    Quillmark5::ActiveTextDialogFactory previous_;
};

} // namespace QuillmarkTest
