/*
 * Keeps a multiple choice in the rows themselves: `mark` sets it from text, `toggle` flips a
 * single row, and `markedCodes` reads it back.
 */
#include "workflow/ordering/CodeChoice.h"

namespace zebo::CodeChoice {

namespace {

bool isMarked(const CodeRow &row)
{
    return row.codeType() == "S";
}

void setMarked(CodeRow &row, bool marked)
{
    row.set_codeType(marked ? "S" : "");
}

} // namespace

List<CodeRow> fromRows(const Rows &rows)
{
    List<CodeRow> codes;
    for (const Row &row : rows) {
        codes.append(make<CodeRow>());
        codes.last()->set_code(row.value(0));
        codes.last()->set_descript(row.value(1));
    }
    return codes;
}

void mark(const List<CodeRow> &rows, const Text &codes)
{
    // Skipping empty parts turns "A,B," into A and B, and absent text into no codes, which clears
    // every mark. A row without a code is never marked, as no part is empty.
    const QStringList chosen = codes.orEmpty().split(u',', Qt::SkipEmptyParts);
    for (const Ref<CodeRow> &row : rows)
        setMarked(*row, chosen.contains(row->code().orEmpty()));
}

void toggle(CodeRow &row)
{
    setMarked(row, !isMarked(row));
}

QStringList markedCodes(const List<CodeRow> &rows)
{
    QStringList codes;
    for (const Ref<CodeRow> &row : rows) {
        if (isMarked(*row))
            codes.append(row->code().orEmpty());
    }
    return codes;
}

} // namespace zebo::CodeChoice
