/*
 * Registers a factory once per process. The factory gives each ResultLabel widget an accessibility
 * interface whose name is built by namer::spokenName from the label's caption and its tooltip, and
 * whose description is empty.
 */
#include "qt/resultlabelaccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "core/resultnames.h"
#include "qt/textbridge.h"
#include "qt/tooltips.h"

using namespace Qt::StringLiterals;

namespace {

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Made when asked, so that a run without a screen reader joins no texts.
    QString text(QAccessible::Text kind) const override {
        const QString caption = static_cast<QLabel *>(widget())->text();
        switch (kind) {
            case QAccessible::Name:
                // Both texts go to spokenName as GBK text, and its result comes back as a QString.
                return toQString(namer::spokenName(
                    toGbkText(caption), toGbkText(TooltipFacility::instance().tipOf(widget()))));
            case QAccessible::Description:
                // Empty, because the tooltip, which the base class would give as the description,
                // is already part of the name.
                return QString();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface *resultLabelInterface(const QString &className, QObject *object) {
    // A null return leaves any other object to the remaining factories or the default interface.
    if (className != "ResultLabel"_L1 || !object->isWidgetType())
        return nullptr;
    return new ResultLabelAccessible(static_cast<QLabel *>(object));
}

}  // namespace

void installResultLabelAccessibility() {
    // Factories cannot be removed, so one is enough for every window.
    static const bool installed = (QAccessible::installFactory(resultLabelInterface), true);
    (void)installed;
}
