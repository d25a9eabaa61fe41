/*
 * Builds .xlsx files with libxlsxwriter from fixed text tables in three languages. write() picks
 * the table, then writeSheet() gives two sheets the same layout, differing only in their data
 * rows. The identifier lists, the labels of each language and the cell ranges in the validation
 * formulas depend on each other by position and length, so a change to one has to be carried
 * through the others. dataRow() sets the column order that titles and validations assume. Failures
 * travel up as false, and a workbook once created is closed in either case.
 */
#include "qaworkbook.h"

#include <QFile>

#include <xlsxwriter.h>

#include <vector>

namespace QaWorkbook {
namespace {

enum Language { En, ZhCN, ZhTW };

// Column indexes of the layout.
const lxw_col_t lastDataColumn = 31;   // AF
// Columns and rows count from 0: BB is column 2 * 26 + 2 = 54, so its index is 53. Both lookup
// columns lie beyond AF, where writeRow() stops, so data rows can't overwrite them.
const lxw_col_t movementColumn = 53;   // BB
const lxw_col_t faceColumn = 55;       // BD
const lxw_row_t firstDataRow = 2;      // row 3
// The last row of an .xlsx sheet counted from 0, so the validations also cover rows a user adds
// later.
const lxw_row_t lastValidatedRow = 1048575;

// The wording of one language as UTF-8 literals. The initializers in texts() are positional, so
// the order of the fields matters.
struct Texts
{
    const char *rules;
    const char *exampleSheet;
    const char *name;
    const char *face;
    const char *movement;
    const char *question;
    const char *answer;
    std::vector<const char *> movements;   // labels, in the order of the identifiers below
    std::vector<const char *> faces;
    std::vector<const char *> example;      // name, face, two movements, two questions, two answers
};

// Paired by index with Texts::movements. The 16 entries fill BB2 to BB17, the range named in
// writeSheet(); a new entry needs a label in every language and a longer range.
const std::vector<const char *> movementIds = {"pose1", "hug", "shankhand", "nod", "applause", "guideright",
                                               "guideleft", "zhanggao", "swingarm", "searching", "fadai",
                                               "tiaowang", "surprise", "shy", "random", "goodbye"};
// Paired by index with Texts::faces; the 32 entries fill BD2 to BD33. Labels repeat ("daze" stands
// at 0 and 18), so only the identifier after '#' tells such faces apart.
const std::vector<const char *> faceIds = {
    "techface_daze", "techface_smile", "techface_happy", "techface_love", "techface_shy", "techface_music",
    "techface_speak", "techface_upset", "techface_amazing", "techface_naughty", "techface_grin",
    "techface_wronged", "techface_proud", "techface_default", "techface_data", "techface_monitor",
    "techface_standby", "techface_doubt", "face_daze", "face_happy", "face_love", "face_shy", "face_music",
    "face_speak", "face_upset", "face_amazing", "face_naughty", "face_grin", "face_wronged", "face_proud",
    "face_smile", "face_default"};

const Texts &texts(Language language)
{
    // Built once on first use and kept until exit, so the returned reference stays valid.
    static const Texts en = {
        "Filling rules: the Q&A name is unique, 1 to 30 characters, English without special characters. "
        "Each question has 2 to 100 characters, English without special characters, is unique and differs from "
        "the robot's system control commands. Each answer has 2 to 600 characters, English without special "
        "characters.",
        "Table", "Q&A Name", "Expression", "Action ", "Question ", "Answer ",
        {"salute", "hug", "shake hand", "nod", "clap", "guide to right", "guide to left", "grow up", "swing arms",
         "searching", "puzzled", "look around", "surprise", "shy", "random talking", "goodbye"},
        {"daze", "smile", "happy", "love", "shy", "music", "speak", "upset", "amazing", "naughty", "grin",
         "wronged", "proud", "default", "data", "monitor", "standby", "doubt", "daze", "happy", "love", "shy",
         "music", "speak", "upset", "amazing", "naughty", "grin", "wronged", "proud", "smile", "default"},
        {"Greeting", "smile#techface_smile", "salute#pose1", "shake hand#shankhand", "Hello robot",
         "Good morning", "Hello nice to meet you", "Good morning to you"}};
    static const Texts zhCN = {
        "填写规则：问答名称唯一，1到10个字符，不能包含特殊字符或空格；语音指令2到30个字符，不能包含特殊字符、空格或小写英文字母，"
        "不能重复，不能使用机器人的系统控制指令；回答2到300个字符，不能包含特殊字符或空格。",
        "表格", "问答名称", "表情", "动作", "问题", "回答",
        {"敬礼", "拥抱", "握手", "点头", "鼓掌", "向右引导", "向左引导", "长高", "摆臂", "搜索", "发呆", "张望",
         "惊讶", "害羞", "随机说话", "再见"},
        {"发呆", "微笑", "开心", "爱心", "害羞", "音乐", "说话", "难过", "惊叹", "调皮", "咧嘴笑", "委屈", "骄傲",
         "默认", "数据", "监控", "待机", "疑惑", "发呆", "开心", "爱心", "害羞", "音乐", "说话", "难过", "惊叹",
         "调皮", "咧嘴笑", "委屈", "骄傲", "微笑", "默认"},
        {"打招呼", "微笑#techface_smile", "敬礼#pose1", "握手#shankhand", "你好", "早上好", "你好很高兴见到你",
         "早上好"}};
    static const Texts zhTW = {
        "填寫規則：問答名稱唯一，1到10個字元，不能包含特殊字元或空格；語音指令2到30個字元，不能包含特殊字元、空格或小寫英文字母，"
        "不能重複，不能使用機器人的系統控制指令；回答2到300個字元，不能包含特殊字元或空格。",
        "表格", "問答名稱", "表情", "動作", "問題", "回答",
        {"敬禮", "擁抱", "握手", "點頭", "鼓掌", "向右引導", "向左引導", "長高", "擺臂", "搜索", "發呆", "張望",
         "驚訝", "害羞", "隨機說話", "再見"},
        {"發呆", "微笑", "開心", "愛心", "害羞", "音樂", "說話", "難過", "驚嘆", "調皮", "咧嘴笑", "委屈", "驕傲",
         "默認", "數據", "監控", "待機", "疑惑", "發呆", "開心", "愛心", "害羞", "音樂", "說話", "難過", "驚嘆",
         "調皮", "咧嘴笑", "委屈", "驕傲", "微笑", "默認"},
        {"打招呼", "微笑#techface_smile", "敬禮#pose1", "握手#shankhand", "你好", "早安", "你好很高興見到你",
         "早安"}};
    return language == ZhCN ? zhCN : language == ZhTW ? zhTW : en;
}

// Beyond the example row: name, face, movements, questions and answers, each
// list joined by "|".
const std::vector<std::vector<const char *>> &moreSamples(Language language)
{
    // Five strings per entry, read by index in sampleRows(); only the last three are split at "|".
    static const std::vector<std::vector<const char *>> en = {
        {"Directions", "happy#techface_happy", "guide to right#guideright",
         "Where is the meeting room|How do I find the meeting room", "The meeting room is down the hall on the right"},
        {"Farewell", "love#techface_love", "goodbye#goodbye", "Goodbye robot|See you tomorrow",
         "Goodbye and have a nice day"}};
    static const std::vector<std::vector<const char *>> zhCN = {
        {"问路", "开心#techface_happy", "向右引导#guideright", "会议室在哪里|怎么去会议室", "会议室在大厅右边"},
        {"再见", "爱心#techface_love", "再见#goodbye", "再见机器人|明天见", "再见祝你今天愉快"}};
    static const std::vector<std::vector<const char *>> zhTW = {
        {"問路", "開心#techface_happy", "向右引導#guideright", "會議室在哪裡|怎麼去會議室", "會議室在大廳右邊"},
        {"再見", "愛心#techface_love", "再見#goodbye", "再見機器人|明天見", "再見祝你今天愉快"}};
    return language == ZhCN ? zhCN : language == ZhTW ? zhTW : en;
}

Language languageOf(const QString &language)
{
    return language == QLatin1String("zh_CN") ? ZhCN : language == QLatin1String("zh_TW") ? ZhTW : En;
}

// Attaches one rule to the columns first to last, from row 3 down. The formula is written for the
// top left cell of the range, and Excel shifts its relative references for the other cells.
// Without a title and message Excel shows its default error.
bool validate(lxw_worksheet *sheet, lxw_col_t first, lxw_col_t last, uint8_t type, const char *formula,
              const char *errorTitle = nullptr, const char *errorMessage = nullptr)
{
    lxw_data_validation rule = {};
    rule.validate = type;
    rule.value_formula = const_cast<char *>(formula);
    rule.error_title = const_cast<char *>(errorTitle);
    rule.error_message = const_cast<char *>(errorMessage);
    return worksheet_data_validation_range(sheet, firstDataRow, first, lastValidatedRow, last, &rule) == LXW_NO_ERROR;
}

// Empty cells are left unwritten and cells past AF are ignored; the first failed write ends the
// row with false.
bool writeRow(lxw_worksheet *sheet, lxw_row_t row, const QStringList &cells)
{
    for (int c = 0; c < cells.size() && c <= int(lastDataColumn); ++c) {
        if (!cells.at(c).isEmpty()
            && worksheet_write_string(sheet, row, lxw_col_t(c), cells.at(c).toUtf8().constData(), nullptr) != LXW_NO_ERROR)
            return false;
    }
    return true;
}

bool writeSheet(lxw_worksheet *sheet, const Texts &t, lxw_format *rulesFormat,
                const QVector<QStringList> &rows)
{
    // Once ok is false, the && chains below skip the remaining cell writes and validations, and
    // the result stays false.
    bool ok = worksheet_merge_range(sheet, 0, 0, 0, lastDataColumn, t.rules, rulesFormat) == LXW_NO_ERROR;
    worksheet_set_row(sheet, 0, 60, nullptr);
    QStringList titles = {QString::fromUtf8(t.name), QString::fromUtf8(t.face)};
    // 2 + 3 * 10 = 32 titles, A to AF, in the order in which dataRow() lays out its cells.
    for (const char *title : {t.movement, t.question, t.answer}) {
        for (int i = 1; i <= 10; ++i)
            titles << QString::fromUtf8(title) + QString::number(i);
    }
    ok = ok && writeRow(sheet, 1, titles);
    for (size_t i = 0; i < movementIds.size(); ++i) {
        // Gives "salute#pose1" in BB2 for English. Data rows use the same label#identifier form,
        // so their cells match an entry of the list.
        const QString item = QString::fromUtf8(t.movements[i]) + QLatin1Char('#') + QLatin1String(movementIds[i]);
        ok = ok && worksheet_write_string(sheet, lxw_row_t(1 + i), movementColumn, item.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    }
    for (size_t i = 0; i < faceIds.size(); ++i) {
        const QString item = QString::fromUtf8(t.faces[i]) + QLatin1Char('#') + QLatin1String(faceIds[i]);
        ok = ok && worksheet_write_string(sheet, lxw_row_t(1 + i), faceColumn, item.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    }
    for (int r = 0; ok && r < rows.size(); ++r)
        ok = writeRow(sheet, firstDataRow + lxw_row_t(r), rows.at(r));
    // B is chosen from the faces and C to L from the movements; a name in A must be unique in its
    // column. Questions, M to V, are compared only within their own row: in N5 the formula reads
    // COUNTIF($M5:$V5,N5)=1. Answers, W to AF, have no rule.
    ok = ok && validate(sheet, 1, 1, LXW_VALIDATION_TYPE_LIST_FORMULA, "=$BD$2:$BD$33")
         && validate(sheet, 2, 11, LXW_VALIDATION_TYPE_LIST_FORMULA, "=$BB$2:$BB$17")
         && validate(sheet, 0, 0, LXW_VALIDATION_TYPE_CUSTOM_FORMULA, "=COUNTIF($A:$A,A3)=1")
         && validate(sheet, 12, 21, LXW_VALIDATION_TYPE_CUSTOM_FORMULA, "=COUNTIF($M3:$V3,M3)=1",
                     "语音指令重复", "语音指令请勿重复填写");
    worksheet_set_column(sheet, 0, lastDataColumn, 16, nullptr);
    return ok;
}

// The example of the template as a data row: name, face, two movements, two
// questions and two answers.
QStringList exampleDataRow(const Texts &t)
{
    const auto cell = [&t](int i) { return QString::fromUtf8(t.example[size_t(i)]); };
    return dataRow(cell(0), cell(1), {cell(2), cell(3)}, {cell(4), cell(5)}, {cell(6), cell(7)});
}

} // namespace

// The result has 32 cells whatever the lengths of the lists. value(i) returns an empty string past
// the end, so two movements fill C and D and leave E to L empty; entries after the tenth are
// dropped.
QStringList dataRow(const QString &name, const QString &face, const QStringList &movements,
                    const QStringList &questions, const QStringList &answers)
{
    QStringList cells = {name, face};
    for (const QStringList &part : {movements, questions, answers}) {
        for (int i = 0; i < 10; ++i)
            cells << part.value(i);
    }
    return cells;
}

QVector<QStringList> sampleRows(const QString &language)
{
    QVector<QStringList> rows = {exampleDataRow(texts(languageOf(language)))};
    for (const std::vector<const char *> &sample : moreSamples(languageOf(language))) {
        // A text without "|" splits into a list of one, so single movements and answers need no
        // special case.
        const auto list = [&sample](int i) { return QString::fromUtf8(sample[size_t(i)]).split(QLatin1Char('|')); };
        rows.append(dataRow(QString::fromUtf8(sample[0]), QString::fromUtf8(sample[1]), list(2), list(3), list(4)));
    }
    return rows;
}

QString templateFileName(const QString &language)
{
    // Accepts the same two codes as languageOf() and falls back to English otherwise, so file name
    // and content agree.
    const QString code = (language == QLatin1String("zh_CN") || language == QLatin1String("zh_TW")) ? language
                                                                                                  : QStringLiteral("en");
    return QStringLiteral("localTalk_%1.xlsx").arg(code);
}

bool write(const QString &path, const QString &language, const QVector<QStringList> &rows)
{
    const Texts &t = texts(languageOf(language));
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_format *rulesFormat = workbook_add_format(book);
    format_set_text_wrap(rulesFormat);
    format_set_font_color(rulesFormat, LXW_COLOR_RED);
    format_set_align(rulesFormat, LXW_ALIGN_VERTICAL_CENTER);

    lxw_worksheet *data = workbook_add_worksheet(book, "sheet1");
    lxw_worksheet *example = workbook_add_worksheet(book, t.exampleSheet);
    const QStringList placed = exampleDataRow(t);
    const bool ok = data && example && writeSheet(data, t, rulesFormat, rows)
                    && writeSheet(example, t, rulesFormat, {placed});
    // workbook_close() writes the file and frees the book with its sheets and formats. It stands
    // before ok because && would otherwise skip it after a failed sheet and leak the book. A file
    // may therefore exist although the result is false.
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

} // namespace QaWorkbook
