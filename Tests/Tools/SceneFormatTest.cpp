/*
 * Pins down how authored YAML is expanded, by comparing the JSON text that comes out with what is
 * expected. The first test takes single values, tags, loops and expressions; the other two take
 * templates, with their parameters, overrides, removed parts and slots. Each scene or template is
 * written to the fixture first and then expanded as one list.
 */
#include "Tests/Tools/ContentBuildTest.h"

namespace content {
namespace {

TEST_F(ContentBuild, ValuesMeanWhatTheyLookLike) {
    for (const auto* name : {"f_10", "f_2", "other"}) write(fmt::format("Templates/Frames/{}.yaml", name), "{}");
    // The numbers in file names are ordered as numbers: the include below gives 2_early before
    // 10_late, where plain text order would turn them round.
    write("Scenes/a/10_late.yaml", "[c, d]");
    write("Scenes/a/2_early.yaml", "name: b");
    // Worked examples: ink 0.6 ends in 99, as 0.6 * 255 is 153. In a loop the first variable
    // changes slowest and 1..2 includes both ends. With i = 7, (1 - i) / 4 is -1.5, i // 2 is 3,
    // and -i % 3 is 2 because the remainder is never negative here. In the last case row b is
    // dropped but still counted, so c has index 2, and y vanishes where r has no p.
    const std::pair<std::string, std::string> cases[]{
        {"[010, on, yes, '12', 1e, inf, 12, -0.5, true, ~]", "['010','on','yes','12','1e','inf',12,-0.5,true,null]"},
        {"[!ink paper, !ink ink 0.6, !item tea, !item [tea]]", "['#f4ead2','#171a2e99',7,[7]]"},
        {"!text quay/tea", "{'jp':'茶','en':'Tea','fr':'Thé','cn_sm':'茶水','cn_td':'茶葉'}"},
        {"[x, !splice [y, z]]", "['x','y','z']"},
        {"!all Templates/Frames/f_*", "['f_2','f_10']"},
        {"[{include: Scenes/a}]", "[{'name':'b'},'c','d']"},
        {"[{for: {i: 1..2, s: [a, b]}, give: <s><i>}]", "['a1','b1','a2','b2']"},
        {"[{for: {i: [7]}, give: [<1 + i * 2>, <(1 - i) / 4>, <i // 2>, <-i % 3>, -<i>]}]", "[[15,-1.5,3,2,-7]]"},
        {"[{for: {r: [{k: a, p: [1, 2]}, {k: b}, {k: c}]}, unless: <r.k == 'b'>, <r.k>: <index>, y: <r.p.1>}]",
         "[{'a':0,'y':2},{'c':2}]"},
    };
    for (const auto& [yaml, json] : cases) EXPECT_EQ(expanded("- v: " + yaml), "[{'v':" + json + "}]") << yaml;
}

TEST_F(ContentBuild, TemplatesNestAndTakeArgumentsOverridesAndChildren) {
    write("Templates/UI/frame.yaml", R"(
parameters: {side: required, twice: <side * 2>, icon: ~}
scale: [<side>, <twice>]
WorldText: <name> in <scene>
children:
  - {name: Icon, if: <icon>}
  - {name: Body, children: [{name: Top, Collider: {radius: 1}}, slot, {name: Bottom}]}
  - {name: Shadow, Collider: 1}
)");
    write("Templates/card.yaml", R"(
parameters: {side: 3}
template: frame
with: {side: <side>}
children: [{name: Title}]
)");
    // Side 5 passes through card to frame, giving [5,10]. Title and the child given here both land
    // in the slot, between Top and Bottom. The inner frame has an icon and so keeps its Icon,
    // takes its name from the template, and keeps Shadow's Collider, since a change to ~ alters
    // nothing.
    EXPECT_EQ(expanded(R"(
- name: A
  template: card
  with: {side: 5}
  WorldText: {size: 9}
  change: {Top: {Collider: {offset: 2}, children: [{name: Dot}]}}
  without: Shadow
  children: [{template: frame, with: {side: 1, icon: x}, without: [WorldText, Body], change: {Shadow: {Collider: ~}}}]
)"),
              "[{'children':[{'children':["
              "{'name':'Top','Collider':{'radius':1,'offset':2},'children':[{'name':'Dot'}]},{'name':'Title'},"
              "{'children':[{'name':'Icon'},{'name':'Shadow','Collider':{'size':1}}],'name':'frame','scale':[1,2]},"
              "{'name':'Bottom'}],'name':'Body'}],'name':'A','scale':[5,10],'WorldText':{'text':'A in a','size':9}}]");
    EXPECT_THAT(mistakes(), testing::IsEmpty());
    EXPECT_EQ(built("template/card.json")["scale"].text(), "[3,6]");
    // A template with a required parameter cannot stand alone, so frame is not in the index.
    EXPECT_THAT(keysOf(built("index.json")["template"]), testing::ElementsAre("card"));
}

TEST_F(ContentBuild, ATemplatesOwnSlotReplacesThatOfItsBase) {
    write("Templates/base.yaml", "children: [slot, {name: End}]");
    // Rows fills the slot of base, and its own slot then takes the children of whoever uses list,
    // so End stays after Rows and not after Row.
    write("Templates/list.yaml", "{template: base, children: [{name: Rows, children: [slot]}]}");
    EXPECT_EQ(expanded("- {template: list, children: [{name: Row}]}"),
              "[{'children':[{'children':[{'name':'Row'}],'name':'Rows'},{'name':'End'}],'name':'list'}]");
}

}  // namespace
}  // namespace content
