// Decisions of the settings and contact dialogs, on plain values.
.pragma library
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/movra.js" as Movra

// The language boxes, as shown.
var languages = ["zh_CN", "zh_TW", "en"]

// The box that stands for a language code: simplified Chinese, traditional
// Chinese (any code the translator counts as such) or English for the rest.
// translator: movraTranslator.
function boxForLanguage(translator, code) {
    if (translator.isSimpleCN(code))
        return "zh_CN"
    if (translator.isTraditionCN(code))
        return "zh_TW"
    return "en"
}

// The chosen language: the first checked box in the order zh_CN, en, zh_TW;
// "" when none is checked. checked: an object from code to bool.
function chosenLanguage(checked) {
    var order = ["zh_CN", "en", "zh_TW"]
    for (var i = 0; i < order.length; ++i) {
        if (checked[order[i]])
            return order[i]
    }
    return ""
}

// Installs and stores a language other than the current one and rebuilds the
// content lists for it (reload). Returns whether it changed anything.
function applyLanguage(translator, db, language, reload) {
    if (language === "" || language === translator.getLanguage())
        return false
    translator.installTranslator(language)
    LocalDatabase.storeLanguage(db, language)
    reload()
    return true
}

// The after-sales contact data of the configuration; a missing key is "".
function contactData(configText) {
    function field(key) {
        var value = Movra.getJsonField(configText, key)
        return value === null ? "" : String(value)
    }
    return { hotLine: field("HotLine"), mainlandEmail: field("MainlandEmail"),
             foreignEmail: field("ForeignEmail"), weChat: field("WeChat") }
}
