import QtQuick 2.12
import QtTest 1.2
import SortFilterProxyModel 1.0

// The list model as pages declare it, over QML list models.
TestCase {
    name: "SortFilterProxyModelQml"

    // Empty at creation and filled as the root window fills its lists: the
    // roles appear with the first row, the first role appended is role 0.
    ListModel { id: users }

    SortFilterProxyModel {
        id: unknownRole
        source: users
        sortRole: "rank"
        sortOrder: Qt.AscendingOrder
        filterRole: "rank"
        filterString: "^$"
    }

    SortFilterProxyModel {
        id: search
        source: users
        filterSyntax: SortFilterProxyModel.Wildcard
        filterCaseSensitivity: Qt.CaseInsensitive
        filterColName: "name"
        filterString: "**"
    }

    SortFilterProxyModel {
        id: firstRole
        source: users
        filterString: "^Carol$"
    }

    SortFilterProxyModel {
        id: byAge
        sortRole: "age"
        sortOrder: Qt.DescendingOrder
        source: users
    }

    function initTestCase() {
        users.append({ name: "Ann Lee", title: "Guest", age: 3 })
        users.append({ name: "bob annex", title: "Staff", age: 41 })
        users.append({ name: "Carol", title: "Annual pass", age: 27 })
    }

    function names(model) {
        var result = []
        for (var i = 0; i < model.count; ++i)
            result.push(model.get(i).name)
        return result
    }

    function test_searchText_data() {
        return [
            { tag: "empty search", text: "", names: ["Ann Lee", "bob annex", "Carol"] },
            { tag: "any letter case", text: "ANN", names: ["Ann Lee", "bob annex"] },
            { tag: "only the name counts", text: "pass", names: [] },
            { tag: "no match", text: "zed", names: [] }
        ]
    }

    function test_searchText(data) {
        search.filterString = "*" + data.text + "*"
        compare(names(search), data.names)
        compare(search.count, data.names.length)
    }

    function test_withoutColumnNameTheFirstRoleIsSearched() {
        compare(names(firstRole), ["Carol"])
    }

    function test_roleTheSourceLacksIsReadAsNothing() {
        compare(names(unknownRole), ["Ann Lee", "bob annex", "Carol"])
        unknownRole.filterString = "."
        compare(unknownRole.count, 0)
        unknownRole.filterString = "^$"
    }

    function test_getGivesTexts() {
        compare(names(byAge), ["bob annex", "Carol", "Ann Lee"])
        var row = byAge.get(2)
        compare(row.age, "3")
        compare(row.title, "Guest")
        compare(Object.keys(byAge.get(-1)).length, 0)
        compare(Object.keys(byAge.get(byAge.count)).length, 0)
    }

    // Scripts read the new order at once, though views get it once per turn.
    function test_scriptsReadTheNewOrderAtOnce_data() {
        return [
            { tag: "to the top", row: 0, age: 50, names: ["Ann Lee", "bob annex", "Carol"] },
            { tag: "to the end", row: 1, age: 1, names: ["Carol", "Ann Lee", "bob annex"] }
        ]
    }

    function test_scriptsReadTheNewOrderAtOnce(data) {
        var age = users.get(data.row).age
        users.setProperty(data.row, "age", data.age)
        compare(names(byAge), data.names)
        users.setProperty(data.row, "age", age)
        compare(names(byAge), ["bob annex", "Carol", "Ann Lee"])
    }

    function test_countFollowsTheSource() {
        search.filterString = "*ann*"
        var before = search.count
        users.append({ name: "Annabel", title: "Guest", age: 9 })
        compare(search.count, before + 1)
        users.append({ name: "Dan", title: "Guest", age: 9 })
        compare(search.count, before + 1)
        users.remove(users.count - 2, 2)
        compare(search.count, before)
    }
}
