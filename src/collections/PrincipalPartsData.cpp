// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PrincipalPartsData.cpp
// One verb a line, in the order of the list (Greek alphabetical order of the
// headwords). Parts follow the Attic forms of the standard reference grammars;
// alternative forms of one part are separate lines ("\r\n"), and a part the
// verb does not form in Attic is left empty. A leading hyphen marks a form
// used only in compounds.
#include "PrincipalPartsData.h"

namespace PrincipalParts {

// Holds the verb table that the principal parts window reads by position: list row n shows
// Entries[n], and parts[0] to parts[5] fill boxes 1 to 6. The number after each row is its index,
// 0 to 122, so adding or removing a verb also means changing EntryCount. Too many rows do not
// compile, while too few leave null pointers at the end. A missing part is written as an empty
// string to keep later parts in their boxes: in row 5, boxes 3, 5 and 6 stay empty. The meaning
// doubles as a key, since TForm10.cpp compares its whole text to choose the second heading.
const VerbEntry Entries[EntryCount] = {
    {"a)gge/llw", "announce", {"a)ggelw~", "h!ggeila", "h!ggelka", "h!ggelmai", "h)gge/lqhn", "a)ggelqh&somai"}}, // 0
    {"a1gw", "lead", {"a!cw", "h!gagon", "h}xa", "h}gmai", "h!xqhn", "a)xqh&somai"}}, // 1
    {"-ai0ne/w", "praise", {"-aine/somai", "-h&|nesa", "-h&|neka", "-h&|nhmai", "-h|ne/qhn", "-aineqh&somai"}}, // 2
    {"ai9re/w", "take [act.], choose [mid.]", {"ai9rh&sw\r\nai9rh&somai", "ei[lon\r\nei9lo/mhn", "h#|rhka", "h#|rhmai", "h(|re/qhn", "ai9reqh&somai"}}, // 3
    {"ai1rw", "lift, remove", {"a)rw~", "h}ra", "h}rka", "h}rmai", "h!rqhn", "a)rqh&somai"}}, // 4
    {"ai0sqa&nomai", "perceive", {"ai0sqh&somai", "h)|sqo/mhn", "", "h!|sqhmai", "", ""}}, // 5
    {"ai0sxu&nw", "disgrace [act.], am ashamed [pass.]", {"ai0sxunw~\r\nai0sxunou=mai", "h!|sxuna", "", "h!|sxummai", "h)|sxu/nqhn", "ai0sxunqh&somai"}}, // 6
    {"a)kou&w", "hear", {"a)kou/somai", "h!kousa", "a)kh&koa", "", "h)kou/sqhn", "a)kousqh&somai"}}, // 7
    {"a(li/skomai", "am captured", {"a(lw&somai", "e9a&lwn\r\nh#lwn", "e9a&lwka\r\nh#lwka", "", "", ""}}, // 8
    {"a#llomai", "leap", {"a(lou=mai", "h(la&mhn", "", "", "", ""}}, // 9
    {"a(marta&nw", "make a mistake, miss", {"a(marth&somai", "h#marton", "h(ma&rthka", "h(ma&rthmai", "h(marth&qhn", ""}}, // 10
    {"a)nali/skw", "spend", {"a)nalw&sw", "a)nh&lwsa\r\na)na&lwsa", "a)nh&lwka\r\na)na&lwka", "a)nh&lwmai\r\na)na&lwmai", "a)nhlw&qhn\r\na)nalw&qhn", "a)nalwqh&somai"}}, // 11
    {"a!rxw", "begin, rule", {"a!rcw", "h}rca", "h}rxa", "h}rgmai", "h!rxqhn", "a)rxqh&somai"}}, // 12
    {"au0ca&nw, au!cw", "increase", {"au0ch&sw", "hu1chsa", "hu1chka", "hu1chmai", "hu0ch&qhn", "au0chqh&somai"}}, // 13
    {"a)fikne/omai", "arrive", {"a)fi/comai", "a)fiko/mhn", "", "a)fi=gmai", "", ""}}, // 14
    {"bai/nw", "walk, go", {"bh&somai", "e1bhn", "be/bhka", "-be/bamai", "-eba&qhn", ""}}, // 15
    {"ba&llw", "throw", {"balw~", "e1balon", "be/blhka", "be/blhmai", "e0blh&qhn", "blhqh&somai"}}, // 16
    {"bio&w, za&w", "live", {"biw&somai\r\nzh&sw, zh&somai", "e0bi/wn", "bebi/wka", "bebi/wtai", "", ""}}, // 17
    {"bou&lomai", "want, wish", {"boulh&somai", "", "", "bebou/lhmai", "e0boulh&qhn\r\nh)boulh&qhn", ""}}, // 18
    {"game/w", "take as my wife [act.], take as my husband [mid.]", {"gamw~\r\ngamou=mai", "e1ghma\r\ne0ghma&mhn", "gega&mhka", "gega&mhmai", "", ""}}, // 19
    {"gela&w", "laugh", {"gela&somai", "e0ge/lasa", "", "", "e0gela&sqhn", ""}}, // 20
    {"gi/gnomai", "become", {"genh&somai", "e0geno/mhn", "ge/gona", "gege/nhmai", "", ""}}, // 21
    {"gignw&skw", "recognise", {"gnw&somai", "e1gnwn", "e1gnwka", "e1gnwsmai", "e0gnw&sqhn", "gnwsqh&somai"}}, // 22
    {"da&knw", "bite", {"dh&comai", "e1dakon", "", "de/dhgmai", "e0dh&xqhn", "dhxqh&somai"}}, // 23
    {"dei=", "it is necessary, there is need", {"deh&sei", "e0de/hse", "", "", "", ""}}, // 24
    {"dei/knumi", "show", {"dei/cw", "e1deica", "de/deixa", "de/deigmai", "e0dei/xqhn", "deixqh&somai"}}, // 25
    {"de/xomai", "receive", {"de/comai", "e0deca&mhn", "", "de/degmai", "-ede/xqhn", ""}}, // 26
    {"de/w", "bind", {"dh&sw", "e1dhsa", "de/deka", "de/demai", "e0de/qhn", "deqh&somai"}}, // 27
    {"dida&skw", "teach", {"dida&cw", "e0di/daca", "dedi/daxa", "dedi/dagmai", "e0dida&xqhn", "didaxqh&somai"}}, // 28
    {"di/dwmi", "give", {"dw&sw", "e1dwka", "de/dwka", "de/domai", "e0do/qhn", "doqh&somai"}}, // 29
    {"doke/w", "seem", {"do/cw", "e1doca", "", "de/dogmai", "-edo/xqhn", ""}}, // 30
    {"du/namai", "can, be able", {"dunh&somai", "", "", "dedu/nhmai", "e0dunh&qhn\r\nh)dunh&qhn", ""}}, // 31
    {"e0a&w", "allow", {"e0a&sw", "ei1asa", "ei1aka", "ei1amai", "ei0a&qhn", "e0a&somai"}}, // 32
    {"e0gei/rw", "arouse", {"e0gerw~", "h!geira", "e0grh&gora", "e0gh&germai", "h)ge/rqhn", "e0gerqh&somai"}}, // 33
    {"e0qe/lw", "wish", {"e0qelh&sw", "h)qe/lhsa", "h)qe/lhka", "", "", ""}}, // 34
    {"ei0mi/", "be", {"e1somai", "h}, h}n", "", "", "", ""}}, // 35
    {"e0lau/nw", "drive", {"e0lw~", "h!lasa", "-elh&laka", "e0lh&lamai", "h)la&qhn", ""}}, // 36
    {"e0le/gxw", "cross-examine, refute", {"e0le/gcw", "h!legca", "", "e0lh&legmai", "h)le/gxqhn", "e0legxqh&somai"}}, // 37
    {"e3lkw", "drag", {"e3lcw", "ei3lkusa", "-ei/lkuka", "-ei/lkusmai", "-eilku/sqhn", ""}}, // 38
    {"e0pi/stamai", "know, understand", {"e0pisth&somai", "h)pista&mhn", "", "", "h)pisth&qhn", ""}}, // 39
    {"e3pomai", "follow", {"e3yomai", "e9spo/mhn", "", "", "", ""}}, // 40
    {"e1rxomai", "go", {"ei]mi\r\ne0leu/somai\r\nh#cw", "h}lqon", "e0lh&luqa", "", "", ""}}, // 41
    {"e0rwta&w", "ask", {"e0rwth&sw\r\ne0rh&somai", "h)rw&thsa\r\nh)ro/mhn", "h)rw&thka", "h)rw&thmai", "h)rwth&qhn", "e0rwthqh&somai"}}, // 42
    {"e0sqi/w", "eat", {"e1domai", "e1fagon", "e0dh&doka", "-edh&desmai", "h)de/sqhn", ""}}, // 43
    {"eu9ri/skw", "find", {"eu9rh&sw", "hu[ron\r\neu[ron", "hu3rhka\r\neu3rhka", "hu3rhmai\r\neu3rhmai", "hu9re/qhn\r\neu9re/qhn", "eu9reqh&somai"}}, // 44
    {"e1xw", "have", {"e3cw\r\nsxh&sw", "e1sxon", "e1sxhka", "-e/sxhmai", "e0sxe/qhn", ""}}, // 45
    {"h#domai", "be pleased, enjoy", {"", "", "", "", "h#sqhn", "h(sqh&somai"}}, // 46
    {"qa&ptw", "bury", {"qa&yw", "e1qaya", "", "te/qammai", "e0ta&fhn", "tafh&somai"}}, // 47
    {"-qnh&|skw", "die", {"-qanou=mai", "-e/qanon", "te/qnhka", "", "", ""}}, // 48
    {"i3hmi", "send, shoot", {"h#sw", "h{ka", "ei[ka", "ei[mai", "ei3qhn", "e9qh&somai"}}, // 49
    {"i3sthmi", "make stand [tr.], stand [intr.]", {"sth&sw", "e1sthsa\r\ne1sthn", "e3sthka", "e3stamai", "e0sta&qhn", "staqh&somai"}}, // 50
    {"kai/w", "burn", {"kau/sw", "e1kausa", "-ke/kauka", "ke/kaumai", "e0kau/qhn", "kauqh&somai"}}, // 51
    {"kale/w", "call", {"kalw~", "e0ka&lesa", "ke/klhka", "ke/klhmai", "e0klh&qhn", "klhqh&somai"}}, // 52
    {"ka&mnw", "toil, be tired", {"kamou=mai", "e1kamon", "ke/kmhka", "", "", ""}}, // 53
    {"klai/w, kla&w", "weep", {"klau/somai\r\nklaih&sw\r\nklah&sw", "e1klausa", "", "ke/klaumai", "", ""}}, // 54
    {"kle/ptw", "steal", {"kle/yw", "e1kleya", "ke/klofa", "ke/klemmai", "e0kla&phn", ""}}, // 55
    {"komi/zw", "care for, carry", {"komiw~", "e0ko/misa", "keko/mika", "keko/mismai", "e0komi/sqhn", "komisqh&somai"}}, // 56
    {"kri/nw", "judge", {"krinw~", "e1krina", "ke/krika", "ke/krimai", "e0kri/qhn", "kriqh&somai"}}, // 57
    {"kta&omai", "obtain, gain", {"kth&somai", "e0kthsa&mhn", "", "ke/kthmai\r\ne1kthmai", "e0kth&qhn", ""}}, // 58
    {"-ktei/nw", "kill", {"-ktenw~", "-e/kteina", "-e/ktona", "", "", ""}}, // 59
    {"lamba&nw", "take", {"lh&yomai", "e1labon", "ei1lhfa", "ei1lhmmai", "e0lh&fqhn", "lhfqh&somai"}}, // 60
    {"lanqa&nw", "escape the notice of", {"lh&sw", "e1laqon", "le/lhqa", "-le/lhsmai", "", ""}}, // 61
    {"le/gw", "collect, say", {"e0rw~\r\nle/cw", "ei]pon\r\ne1leca", "ei1rhka\r\n-ei/loxa", "ei1rhmai\r\nle/legmai\r\n-ei/legmai", "e0rrh&qhn\r\ne0le/xqhn\r\n-ele/ghn", "r(hqh&somai\r\nlexqh&somai"}}, // 62
    {"lei/pw", "leave", {"lei/yw", "e1lipon", "le/loipa", "le/leimmai", "e0lei/fqhn", "leifqh&somai"}}, // 63
    {"manqa&nw", "learn", {"maqh&somai", "e1maqon", "mema&qhka", "", "", ""}}, // 64
    {"ma&xomai", "fight", {"maxou=mai", "e0maxesa&mhn", "", "mema&xhmai", "", ""}}, // 65
    {"me/lei", "it concerns", {"melh&sei", "e0me/lhse", "meme/lhke", "", "", ""}}, // 66
    {"me/llw", "intend, be about (to)", {"mellh&sw", "e0me/llhsa\r\nh)me/llhsa", "", "", "", ""}}, // 67
    {"me/nw", "stay, remain", {"menw~", "e1meina", "meme/nhka", "", "", ""}}, // 68
    {"-mimnh&skw", "remind [act.], remember [mid.]", {"-mnh&sw", "-e/mnhsa", "", "me/mnhmai", "e0mnh&sqhn", "mnhsqh&somai"}}, // 69
    {"ne/w", "swim", {"neusou=mai", "-e/neusa", "-ne/neuka", "", "", ""}}, // 70
    {"nomi/zw", "think, consider", {"nomiw~", "e0no/misa", "neno/mika", "neno/mismai", "e0nomi/sqhn", "nomisqh&somai"}}, // 71
    {"-oi1gnumi", "open", {"-oi/cw", "-e/w|ca", "-e/w|xa", "-e/w|gmai", "-ew&|xqhn", "-oixqh&somai"}}, // 72
    {"oi]da", "know", {"ei1somai", "h!|dh, h!|dein", "", "", "", ""}}, // 73
    {"oi]mai, oi1omai", "think", {"oi0h&somai", "w!|mhn, w)|o/mhn", "", "", "w)|h&qhn", ""}}, // 74
    {"-o1llumi", "destroy [act.], perish [mid.]", {"-olw~\r\n-olou=mai", "-w&lesa\r\n-wlo/mhn", "-olw&leka\r\n-o/lwla", "", "", ""}}, // 75
    {"o1mnumi", "swear", {"o0mou=mai", "w!mosa", "o0mw&moka", "o0mw&mosmai, o0mw&momai", "w)mo/sqhn, w)mo/qhn", "o0mosqh&somai"}}, // 76
    {"o(ra&w", "see", {"o1yomai", "ei]don", "e9w&raka\r\ne9o/raka", "e9w&ramai\r\nw}mmai", "w!fqhn", "o0fqh&somai"}}, // 77
    {"o)rgi/zw", "enrage, anger", {"o0rgiw~", "w!rgisa", "", "w!rgismai", "w)rgi/sqhn", "o0rgisqh&somai"}}, // 78
    {"o)fei/lw", "owe, ought", {"o0feilh&sw", "w)fei/lhsa\r\nw!felon", "w)fei/lhka", "", "w)feilh&qhn", ""}}, // 79
    {"o)fliska&nw", "owe, incur a penalty", {"o0flh&sw", "w}flon", "w!flhka", "w!flhmai", "", ""}}, // 80
    {"pai/w", "strike", {"pai/sw\r\npaih&sw", "e1paisa", "-pe/paika", "", "e0pai/sqhn", ""}}, // 81
    {"pa&sxw", "suffer", {"pei/somai", "e1paqon", "pe/ponqa", "", "", ""}}, // 82
    {"pei/qw", "persuade [act.], obey [mid.]", {"pei/sw\r\npei/somai", "e1peisa", "pe/peika\r\npe/poiqa", "pe/peismai", "e0pei/sqhn", "peisqh&somai"}}, // 83
    {"pe/mpw", "send", {"pe/myw", "e1pemya", "pe/pomfa", "pe/pemmai", "e0pe/mfqhn", "pemfqh&somai"}}, // 84
    {"pe/tomai", "fly", {"pth&somai", "e0pto/mhn", "", "", "", ""}}, // 85
    {"pi/mplhmi", "fill", {"-plh&sw", "e1plhsa", "-pe/plhka", "-pe/plhsmai", "e0plh&sqhn", "-plhsqh&somai"}}, // 86
    {"pi/nw", "drink", {"pi/omai", "e1pion", "pe/pwka", "-pe/pomai", "-epo/qhn", "-poqh&somai"}}, // 87
    {"pi/ptw", "fall", {"pesou=mai", "e1peson", "pe/ptwka", "", "", ""}}, // 88
    {"ple/w", "sail", {"pleu/somai\r\npleusou=mai", "e1pleusa", "pe/pleuka", "pe/pleusmai", "e0pleu/sqhn", ""}}, // 89
    {"pra&ttw", "act, do", {"pra&cw", "e1praca", "pe/praxa\r\npe/praga", "pe/pragmai", "e0pra&xqhn", "praxqh&somai"}}, // 90
    {"punqa&nomai", "enquire, find out", {"peu/somai", "e0puqo/mhn", "", "pe/pusmai", "", ""}}, // 91
    {"pwle/w", "sell", {"pwlh&sw\r\na)podw&somai", "e0pw&lhsa\r\na)pedo/mhn", "pe/praka", "pe/pramai", "e0pra&qhn", "pepra&somai"}}, // 92
    {"r(h&gnumi", "break", {"r(h&cw", "e1rrhca", "e1rrwga", "", "e0rra&ghn", "r(agh&somai"}}, // 93
    {"r(i/ptw", "throw", {"r(i/yw", "e1rriya", "e1rrifa", "e1rrimmai", "e0rri/fqhn\r\ne0rri/fhn", "r(ifqh&somai"}}, // 94
    {"shmai/nw", "show", {"shmanw~", "e0sh&mhna", "", "sesh&masmai", "e0shma&nqhn", "shmanqh&somai"}}, // 95
    {"spei/rw", "sow", {"sperw~", "e1speira", "", "e1sparmai", "e0spa&rhn", ""}}, // 96
    {"ste/llw", "equip, send", {"stelw~", "e1steila", "e1stalka", "e1stalmai", "e0sta&lhn", "stalh&somai"}}, // 97
    {"stre/fw", "turn", {"stre/yw", "e1streya", "-e/strofa", "e1strammai", "e0stra&fhn\r\ne0stre/fqhn", "strafh&somai"}}, // 98
    {"sfa&llw", "trip up, deceive", {"sfalw~", "e1sfhla", "e1sfalka", "e1sfalmai", "e0sfa&lhn", "sfalh&somai"}}, // 99
    {"sw&|zw", "save", {"sw&sw", "e1swsa", "se/swka", "se/swmai, se/swsmai", "e0sw&qhn", "swqh&somai"}}, // 100
    {"tele/w", "finish, accomplish", {"telw~", "e0te/lesa", "tete/leka", "tete/lesmai", "e0tele/sqhn", "telesqh&somai"}}, // 101
    {"te/mnw", "cut", {"temw~", "e1temon", "-te/tmhka", "te/tmhmai", "e0tmh&qhn", "tmhqh&somai"}}, // 102
    {"ti/qhmi", "place, put", {"qh&sw", "e1qhka", "te/qhka", "te/qeimai", "e0te/qhn", "teqh&somai"}}, // 103
    {"ti/ktw", "give birth to, beget", {"te/comai", "e1tekon", "te/toka", "", "", ""}}, // 104
    {"titrw&skw", "wound", {"-trw&sw", "e1trwsa", "", "te/trwmai", "e0trw&qhn", "trwqh&somai"}}, // 105
    {"tre/pw", "turn [tr.]", {"tre/yw", "e1treya", "te/trofa", "te/trammai", "e0tre/fqhn\r\ne0tra&phn", "traph&somai"}}, // 106
    {"tre/fw", "nourish, support", {"qre/yw", "e1qreya", "te/trofa", "te/qrammai", "e0tra&fhn\r\ne0qre/fqhn", "trafh&somai"}}, // 107
    {"tre/xw", "run", {"dramou=mai", "e1dramon", "-dedra&mhka", "-dedra&mhmai", "", ""}}, // 108
    {"tugxa&nw", "happen", {"teu/comai", "e1tuxon", "tetu/xhka", "", "", ""}}, // 109
    {"u(pisxne/omai", "promise", {"u9posxh&somai", "u9pesxo/mhn", "", "u9pe/sxhmai", "", ""}}, // 110
    {"fai/nw", "reveal [act.], appear, seem [mid.]", {"fanw~\r\nfanou=mai", "e1fhna", "pe/fagka\r\npe/fhna", "pe/fasmai", "e0fa&nqhn\r\ne0fa&nhn", "fanh&somai"}}, // 111
    {"fe/rw", "carry, bear", {"oi1sw", "h!negka, h!negkon", "e0nh&noxa", "e0nh&negmai", "h)ne/xqhn", "e0nexqh&somai\r\noi0sqh&somai"}}, // 112
    {"feu&gw", "flee", {"feu/comai\r\nfeucou=mai", "e1fugon", "pe/feuga", "", "", ""}}, // 113
    {"fhmi/", "say", {"fh&sw", "e1fhn\r\ne1fhsa", "", "", "", ""}}, // 114
    {"fqa&nw", "anticipate", {"fqh&somai", "e1fqasa\r\ne1fqhn", "", "", "", ""}}, // 115
    {"fqei/rw", "destroy, corrupt", {"fqerw~", "e1fqeira", "e1fqarka\r\n-e/fqora", "e1fqarmai", "e0fqa&rhn", "fqarh&somai"}}, // 116
    {"fobe/omai", "fear", {"fobh&somai", "", "", "pefo/bhmai", "e0fobh&qhn", "fobhqh&somai"}}, // 117
    {"fu/w", "produce [tr.], be by nature [intr.]", {"fu/sw\r\nfu/somai", "e1fusa\r\ne1fun", "pe/fuka", "", "", ""}}, // 118
    {"xai/rw", "rejoice", {"xairh&sw", "", "kexa&rhka", "kexa&rhmai", "e0xa&rhn", ""}}, // 119
    {"xrh&", "it is necessary", {"xrh~stai", "xrh~n, e0xrh~n", "", "", "", ""}}, // 120
    {"yeu/dw", "deceive", {"yeu/sw", "e1yeusa", "", "e1yeusmai", "e0yeu/sqhn", "yeusqh&somai"}}, // 121
    {"w)ne/omai", "buy", {"w)nh&somai", "e0pria&mhn", "", "e0w&nhmai", "e0wnh&qhn", ""}}, // 122
};

}
