#include "app/dialogs/datawizard/WizardStepTable.h"

#include <QXmlStreamReader>
#include <array>

namespace Quillmark5 {

namespace {

struct WizardPageInfo {
    const char *step;
    int32_t helpTopic;
    int32_t titleId;
};

// By page index.
constexpr std::array<WizardPageInfo, kWizardPageCount> kWizardPages = {{
    {"db_family", 2505, 110387},
    {"dbtype", 2515, 110391},
    {"database", 2565, 110406},
    {"dbversion", 2550, 110410},
    {"file_location", 2530, 110413},
    {"file_type", 2510, 110404},
    {"file_version", 2525, 110419},
    {"filtering", 2588, 110425},
    {"header", 2535, 110434},
    {"mailtype", 2520, 110397},
    {"password", 2540, 110437},
    {"port", 2555, 110439},
    {"quantity", 2594, 110898},
    {"query", 2584, 110441},
    {"recordlist", 2590, 110443},
    {"separator", 2545, 110471},
    {"server", 2560, 110473},
    {"sorting", 2586, 110479},
    {"table", 2582, 110482},
    {"table_or_query", 2580, 110488},
    {"user_pass", 2570, 110492},
    {"summary", 2592, 110464},
}};

bool WizardPageInRange(int32_t page) { return page >= 0 && page < kWizardPageCount; }

QString WizardStepAttributeName(int32_t column) { return QStringLiteral("step%1").arg(column, 2, 10, QLatin1Char('0')); }

} // namespace

int32_t WizardPageOfStep(const QString &stepName)
{
    const QString name = stepName.toLower();
    for (int32_t i = 0; i < kWizardPageCount; ++i)
        if (name == QLatin1String(kWizardPages[size_t(i)].step))
            return i;
    return -1;
}

QString WizardStepName(int32_t page)
{
    return WizardPageInRange(page) ? QString::fromLatin1(kWizardPages[size_t(page)].step) : QString();
}

int32_t WizardPageHelpTopic(int32_t page)
{
    return WizardPageInRange(page) ? kWizardPages[size_t(page)].helpTopic : 0;
}

int32_t WizardPageTitleId(int32_t page)
{
    return WizardPageInRange(page) ? kWizardPages[size_t(page)].titleId : 0;
}

QString WizardFamilyStep(int32_t family)
{
    switch (family) {
    case kFamilyFiles: return QStringLiteral("file_type");
    case kFamilyServers: return QStringLiteral("dbtype");
    case kFamilyContacts: return QStringLiteral("mailtype");
    default: return QString();
    }
}

bool WizardStepTable::Read(const QByteArray &bytes, QString &error)
{
    rows_.clear();
    error.clear();
    if (bytes.trimmed().isEmpty()) {
        error = QStringLiteral("The step table is empty.");
        return false;
    }
    if (bytes.size() > kMaxBytes) {
        error = QStringLiteral("The step table is larger than %1 bytes.").arg(kMaxBytes);
        return false;
    }
    std::vector<WizardStepRow> rows;
    QXmlStreamReader xml(bytes);
    auto fail = [&](const QString &why) {
        error = QStringLiteral("The step table cannot be read (line %1): %2").arg(xml.lineNumber()).arg(why);
        return false;
    };
    bool rootSeen = false;
    int32_t depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(QStringLiteral("declarations are not allowed."));
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 1) {
            if (rootSeen || xml.name() != QLatin1String("wizardsteps"))
                return fail(QStringLiteral("the table does not begin with <wizardsteps>."));
            rootSeen = true;
            continue;
        }
        if (depth > 2 || xml.name() != QLatin1String("row"))
            return fail(QStringLiteral("unexpected element <%1>.").arg(xml.name()));
        if (int32_t(rows.size()) >= kMaxRows)
            return fail(QStringLiteral("more than %1 rows.").arg(kMaxRows));
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute &a : attributes)
            if (a.value().size() > kMaxValueLength)
                return fail(QStringLiteral("a value is longer than %1 characters.").arg(kMaxValueLength));
        WizardStepRow row;
        row.dbType = attributes.value(QStringLiteral("db_type")).toString();
        if (row.dbType.isEmpty())
            return fail(QStringLiteral("row %1 has no db_type.").arg(rows.size() + 1));
        for (int32_t column = 1; column <= kMaxSteps; ++column) {
            const QString step = attributes.value(WizardStepAttributeName(column)).toString();
            if (step.isEmpty())
                break;
            row.steps << step;
        }
        if (row.steps.isEmpty())
            return fail(QStringLiteral("row %1 has no steps.").arg(rows.size() + 1));
        rows.push_back(std::move(row));
    }
    if (xml.hasError())
        return fail(xml.errorString());
    if (rows.empty())
        return fail(QStringLiteral("the table has no rows."));
    rows_ = std::move(rows);
    return true;
}

int32_t WizardStepTable::FindRow(const QString &familyStep, const QString &dbType) const
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        const WizardStepRow &row = rows_[i];
        if (!familyStep.isEmpty() && row.steps.value(1) != familyStep)
            continue;
        if (!dbType.isEmpty() && row.dbType != dbType)
            continue;
        return int32_t(i);
    }
    return -1;
}

} // namespace Quillmark5
