// The help texts of fundolo-cli: Japanese, as every text of the program, with the
// command and option names as they are typed.
#include <map>

#include "cli/batch.h"

namespace fundolo::batch {

namespace {

// The text UsageText hands out, one literal that the compiler joins from the pieces below, so each
// printed line must carry its own \n. In the command and option lists a description starts after
// nineteen columns: "  script FILE" is thirteen characters and takes six spaces. A wrapped line
// begins with nineteen spaces to fall under it, so a longer name needs either a shorter gap or a
// line of its own, as the project command has. Nothing ties this list to the table in Helps, so a
// new command has to be entered in both.
constexpr const char* kUsage =
    "使い方: fundolo-cli COMMAND [OPTION]... [FILE]...\n"
    "\n"
    "コマンド:\n"
    "  script FILE      スクリプトの各行を利用者の操作として順に実行し、結果を JSON の行で\n"
    "                   出力します (FILE が - のときは標準入力)\n"
    "  listing FILE...  .nuk / .bek ファイルの計算テキストを標準出力に書きます\n"
    "  report FILE...   .nuk / .bek ファイルの計算書を PDF に書きます\n"
    "  recalc FILE...   ① ② ③ の計算をやり直して、ファイルを保存し直します\n"
    "  check FILE...    ① ② ③ の計算をやり直して、すべての判定を一覧にします\n"
    "  book FILE...     表紙、一覧表、各ファイルの計算書をまとめた計算書を PDF に書きます\n"
    "  suggest FILE...  NG の段ごとに、OK にするいちばん安い入力の変更を提案します\n"
    "  sws FILE.csv...  スクリューウエイト貫入試験の CSV から地盤の許容応力度 qa を求めます\n"
    "  project SUB PROJECT\n"
    "                   物件 (.fundolo) の通りに check、recalc、book、list を行い、add で\n"
    "                   通りを加えます\n"
    "\n"
    "オプション:\n"
    "  -h, --help       この説明を表示します\n"
    "  -v, --version    バージョンを表示します\n"
    "\n"
    "fundolo-cli COMMAND --help で、そのコマンドの説明を表示します。\n"
    "listing、report、recalc、check、suggest は複数のファイルを CPU のコア数だけ並行して処理し、\n"
    "結果はファイルを指定した順に出力します。\n"
    "\n"
    "環境変数:\n"
    "  SOURCE_DATE_EPOCH  計算テキストの日時、計算書の日付と PDF の作成日に、現在の時刻の\n"
    "                   代わりにこの時刻 (1970-01-01 00:00:00 UTC からの秒数、地方時で表示)\n"
    "                   を使います。秒数でない値はそう表示して、現在の時刻を使います\n";

// The option lines shared by the commands that work through files. Helps appends them to listing,
// report, book, recalc, check, suggest and project, straight after the last option of each, which
// is why the block has no heading and why those entries end their own options with \n and no blank
// line. It closes with the -h line, so an entry that appends it must not list -h again; script and
// sws do not append it and write that line themselves. The blank line before the exit statuses
// belongs to the entry, not to this block.
constexpr const char* kCommonOptions =
    "  -j N, --jobs N   同時に処理するファイルの数 (既定: CPU のコア数)\n"
    "  --no-progress    端末に進み具合の行を表示しません (出力を端末以外に向けたときは\n"
    "                   もともと表示しません)\n"
    "  --storeys 1|2    仕様規定・追加の検定の階数: 1 は平屋、2 は2階建て (既定: 2)\n"
    "  --frost-depth CM 凍結深度 (cm)。根入れの深さ Df と比べます (既定: 比べない)\n"
    "  -h, --help       この説明を表示します\n";

// Gives the table from command name to help text. The map is a local static, so it is built on the
// first call and not at program start, and a run that asks for no command help never pays for
// joining the strings. The language makes that first construction happen once even when threads
// meet here. Afterwards the map is const and stays in place until the program's statics are
// destroyed, which CommandHelp relies on when it gives out pointers into it.
const std::map<std::string, std::string>& Helps() {
  // An entry runs from the usage line through description and options to the exit statuses, where
  // it states them. The first literal is wrapped in std::string wherever kCommonOptions follows,
  // because two plain character pointers cannot be added with +; script and sws append nothing and
  // stay bare literals. Exit statuses are typed by hand and must follow the code: listing's 0, 1
  // and 2 are what RunListingCommand returns. One printed line may span two literals, as in book's
  // example, so add \n only where the output breaks. If a key is repeated, the map keeps one entry
  // and drops the other without an error.
  static const std::map<std::string, std::string> helps = {
      {"script",
       "使い方: fundolo-cli script [--encoding utf-8|cp932] FILE\n"
       "\n"
       "FILE (- のときは標準入力) の各行を利用者の操作として順に実行し、表示される\n"
       "メッセージや dump、memory などの結果を JSON の行で標準出力に書きます。\n"
       "知らないコマンドやコントロール名の行、UTF-8 として読めない行、1 MiB (1048576\n"
       "バイト) を超える行があると、その行番号を示して止まり、終了コード 2 を返します。\n"
       "\n"
       "オプション:\n"
       "  --encoding utf-8|cp932\n"
       "                   行を UTF-8 (既定) かコードページ 932 (シフトJIS) として読みます\n"
       "  -h, --help       この説明を表示します\n"},
      {"listing",
       std::string("使い方: fundolo-cli listing [--cp932] FILE...\n"
                   "\n"
                   ".nuk / .bek ファイルを「開く」と同じように読み込み、テキスト保存と同じ計算\n"
                   "テキストを標準出力に書きます。計算はやり直しません。\n"
                   "\n"
                   "オプション:\n"
                   "  --cp932          テキスト保存と同じバイト列 (シフトJIS、CR LF) で書きます\n"
                   "                   (既定は UTF-8、LF)\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべて出力した、1 開けないファイルがあった、2 使い方の誤り\n"},
      {"report",
       std::string(
           "使い方: fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR)\n"
           "\n"
           ".nuk / .bek ファイルを「開く」と同じように読み込み、印刷と同じ計算書を PDF に\n"
           "書きます。書いた PDF ごとに JSON の行を標準出力に書きます。\n"
           "\n"
           "オプション:\n"
           "  -o OUT.pdf       すべての計算書を一つの PDF に書きます\n"
           "  --out-dir DIR    ファイルごとに DIR/名前.pdf に書きます (同じ名前が続くときは\n"
           "                   名前-2.pdf、名前-3.pdf …)\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべて書いた、1 開けないファイルか書けない PDF があった、または\n"
           "再計算が必要なファイルがあった (その計算書は書き、各ページに赤で「再計算が必要」)、\n"
           "2 使い方の誤り\n"},
      {"book",
       std::string(
           "使い方: fundolo-cli book FILE... -o OUT.pdf [--title TEXT] [--sort name]\n"
           "\n"
           "建物一棟分の計算書を一つの PDF に書きます: 表紙 (表題、作成日、プログラム名、\n"
           "ファイル数)、一覧表 (ファイルごとに 1 行: ファイル名、シート、表題、各検定の\n"
           "判定と検定比、最大の検定比とその検定、計算書の始まる頁)、そしてファイルごとに\n"
           "印刷と同じ計算書の頁と、荷重の拾いファイル (名前.kaj1.txt / 名前.kaj2.txt) が\n"
           "あるときは「荷重拾い」の頁、地盤調査 (名前.sws.csv) があるときはその qa と図の\n"
           "「地盤調査 (SWS)」の頁。すべての頁の下に「n / N」の頁番号が入ります。\n"
           "計算書はファイルが持っている値を印刷します。計算をやり直すと結果が変わる\n"
           "ファイルは一覧表に「再計算が必要」と書きます。読めないファイルは一覧表に\n"
           "理由を書き、頁は作りません。\n"
           "\n"
           "オプション:\n"
           "  -o OUT.pdf       書き出す PDF (必須)\n"
           "  --title TEXT     表紙と一覧表の表題 (既定: 基礎計算書)\n"
           "  --sort name      ファイルを名前の順に並べます (X2 は X10 の前。既定は指定した順)\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべてのファイルのすべての判定が OK、1 OK でない判定か再計算が\n"
           "必要なファイルがあった、2 読めないファイルがあったか PDF を書けなかったか\n"
           "使い方の誤り\n"
           "\n"
           "例:\n"
           "  fundolo-cli book 山田邸/*.nuk 山田邸/*.bek --sort name --title \"山田邸 基礎計算書\" "
           "-o 計算書.pdf\n"},
      {"recalc",
       std::string(
           "使い方: fundolo-cli recalc FILE... (-o OUT | --out-dir DIR | --in-place) [--force]\n"
           "\n"
           "ファイルごとに、「開く」と同じように読み込み、① 計算、② 計算、③ 計算の\n"
           "ボタンを順に押したのと同じ計算をして、「上書き保存」と同じ形で保存します\n"
           "(一時ファイルに書いてから置き換えるので、失敗しても元のファイルは残ります)。\n"
           "ある計算でメッセージが出たときは、その内容を標準エラー出力に書き、後の計算は\n"
           "せず、そのファイルは書き込みません。書き込んだファイルの名前を標準出力に\n"
           "書きます。\n"
           "\n"
           "オプション:\n"
           "  -o OUT           結果を OUT に書きます (ファイルが一つのときだけ。拡張子は\n"
           "                   入力と同じ種類に)\n"
           "  --out-dir DIR    結果を DIR/名前 に書きます (同じ名前が続くときは\n"
           "                   名前-2.nuk …)\n"
           "  --in-place       結果を元のファイルに上書きします\n"
           "  --force          計算が途中で止まったファイルも、そこまでの内容で書き込みます\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべて計算して書き込んだ、1 計算が止まったか書き込めなかった\n"
           "ファイルがあった、2 読めないファイル、置き換えられないファイル (読み取り専用、\n"
           "ほかのユーザーのもの) かシフトJIS にない文字のあるファイルがあったか使い方の誤り\n"
           "\n"
           "例:\n"
           "  fundolo-cli recalc 物件/*.nuk 物件/*.bek --out-dir 再計算\n"
           "  fundolo-cli recalc 山田邸.nuk --in-place\n"},
      {"check",
       std::string("使い方: fundolo-cli check FILE... [--json | --csv] [--warnings-ok]\n"
                   "\n"
                   "ファイルごとに、「開く」と同じように読み込み、① ② ③ の計算をメモリーの中で\n"
                   "やり直して (ファイルは書き換えません)、シートの判定ごとに 1 行を書きます:\n"
                   "ファイル名、シート、判定の名前 (シートの式の名前: 接地圧σe、Ma中 …)、左の値、\n"
                   "関係、右の値、判定 (OK、NG、Bを広げる、atを増す …)、検定比 (要求÷許容、小数 2 桁に\n"
                   "切り上げ、1.00 を超えれば NG、NG の判定は 1.01 以上、許容が 0 で要求があれば ∞)\n"
                   "をタブで区切って並べます。\n"
                   "せん断補強筋を使うときは pw の判定、偏心基礎ではねじりの判定も含みます。\n"
                   "計算が途中で止まったときは、その計算からの判定を「未計算」とし、メッセージを\n"
                   "標準エラー出力に書きます。最後に合計の行を書きます。\n"
                   "入力を変えたあと計算し直さずに保存されたファイルと、式が意味をなさない入力\n"
                   "(0 以下の長さ、負の W、B 以上の b、有効せいが 0 以下のかぶり …) は、警告の行を\n"
                   "標準エラー出力に書き、合計の行で数えます。警告があれば、判定がすべて OK でも\n"
                   "終了コードは 1 です (--warnings-ok で判定のとおりに)。倍精度の範囲を超える値\n"
                   "(1e309 …) はそのフィールドのエラーで、その計算からの判定は「未計算」です。\n"
                   "シートの判定のあとに、仕様規定・追加の検定 (告示第1347号の仕様規定、フーチングの\n"
                   "せん断、Lx ≦ Ly、令第79条のかぶり厚さ) の行が続きます: 判定は適合、不適合、確認\n"
                   "(入力だけでは決まらず、技術者が確かめる) です。\n"
                   "\n"
                   "オプション:\n"
                   "  --json           同じ内容を JSON の行で書きます (読めないファイル、止まった\n"
                   "                   計算、合計もそれぞれ 1 行。ファイルごとに \"stale\"、\n"
                   "                   \"staleSteps\"、\"warnings\" の行が判定の前に入ります。\n"
                   "                   判定の行の \"category\" はシートの判定が \"sheet\"、仕様規定・\n"
                   "                   追加の検定が \"rule\" で、rule の行には \"clause\" が付きます)\n"
                   "  --csv            判定の行を CSV で書きます (UTF-8、BOM 付き、CR LF、RFC 4180\n"
                   "                   の引用符): file、sheet、title、check、left、relation、right、\n"
                   "                   verdict、ratio (検定比、小数 2 桁の切り上げ)、category (sheet\n"
                   "                   か rule) の見出し行の後に判定ごとに 1 行\n"
                   "  --warnings-ok    入力の警告があっても、終了コードを判定だけで決めます\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべての判定が OK で不適合の仕様規定がない、1 NG や助言の判定、\n"
           "不適合の仕様規定、未計算の判定、または入力の警告があった、\n"
           "2 読めないファイルがあったか使い方の誤り\n"
           "\n"
           "例:\n"
           "  fundolo-cli check 物件/*.nuk 物件/*.bek\n"
           "  fundolo-cli check --json 物件/*.bek > 判定.jsonl\n"},
      {"suggest",
       std::string("使い方: fundolo-cli suggest FILE... [--json] [--apply --out-dir DIR [--force]]\n"
                   "\n"
                   "ファイルごとに、「開く」と同じように読み込み、① ② ③ の計算をメモリーの中で\n"
                   "やり直して、NG の段ごとに OK にするいちばん安い入力の変更を提案します。候補は\n"
                   "施工できるものだけで、シートの写しに入力してシート自身の計算で確かめます:\n"
                   "寸法 (B、d、b、h) は 5 cm 刻みで上限 (h 100、d 30、B 150、b 30 cm) まで、鉄筋の\n"
                   "間隔は @10、12.5、15、20、25、30 cm (あばら筋は @10、15、20、25、30 cm)、梁の主筋は\n"
                   "一段に納まる本数 (あきは日本建築学会 RC 規準: 25 mm、径の 1.5 倍、粗骨材の\n"
                   "1.25 倍の大きい方)。段の寸法と鉄筋を組み合わせ、コンクリート 20,000 円/m³ と\n"
                   "鉄筋 120 円/kg の費用で安い順に 3 案まで、今との費用差を添えます。告示 1347 号の\n"
                   "仕様規定 (立上り主筋 D13 以上) を破る案は出しません。寸法で直せない接地圧は、\n"
                   "必要な地耐力を所見として示します (必要な地耐力 qa ≧ … kN/㎡: 地盤改良または\n"
                   "基礎形式の見直し。べた基礎 20、布基礎 30 kN/㎡ 以上)。提案は ① ② ③ の順に、前の\n"
                   "提案を入れたシートで作り、計算が終わらない段の前までは提案します。\n"
                   "判定ごとに 1 行: ファイル名、シート、判定の名前、今の値、検定比、判定、提案、\n"
                   "提案と費用差、提案後の検定比をタブで区切って書きます (別の案ごとに 1 行)。\n"
                   "ファイルの最後の行は、すべての提案の連鎖と、それを入れた後の判定です。\n"
                   "\n"
                   "オプション:\n"
                   "  --json           ファイルごとに 1 行の JSON で書きます\n"
                   "  --apply          提案の連鎖を入力し、計算し直したファイルを書きます\n"
                   "                   (recalc と同じ書き方。--out-dir が要ります)\n"
                   "  --out-dir DIR    --apply で書くフォルダ (同じ名前で、重なれば -2、-3 …)。\n"
                   "                   荷重の拾いは、そのファイル自身のもの (名前.kaj1.txt …) だけ\n"
                   "                   を書きます\n"
                   "  --force          DIR に同じ名前のファイルがあっても上書きします (ないときは\n"
                   "                   何も書かずに終了コード 2)\n") +
           kCommonOptions +
           "\n"
           "終了コード: 0 すべての判定がもともと OK、1 提案ですべて OK になる、3 候補の範囲では\n"
           "OK にならない判定か地耐力の所見があるか計算が終わらない、2 読めない (書けない) ファイルがあったか\n"
           "使い方の誤り\n"
           "\n"
           "例:\n"
           "  fundolo-cli suggest 物件/*.nuk 物件/*.bek\n"
           "  fundolo-cli suggest 山田邸.nuk --apply --out-dir 提案\n"},
      {"sws",
       "使い方: fundolo-cli sws FILE.csv... [--df CM] [--gl M] [--json]\n"
       "\n"
       "スクリューウエイト貫入試験の結果 (CSV: 深さ m、荷重 Wsw kN、半回転数 Na、\n"
       "貫入状況。UTF-8 かシフトJIS、カンマかタブ区切り、見出し行は読み飛ばし、地点の列が\n"
       "なければファイルごとに 1 地点) から、平13国交告第1113号 第2 第三号により地盤の\n"
       "長期許容応力度 qa = 30 + 0.6 × N̄sw (kN/㎡) を地点ごとに求めます。N̄sw は基礎底面から\n"
       "下 2 m の 1 m あたりの半回転数 Nsw (150 を超えるときは 150) の平均です。\n"
       "地点ごとに 1 行 (ファイル名、地点、N̄sw、qa)、その下に沈下の検討が必要な自沈層\n"
       "(基礎底面下 2 m 以内で 1 kN 以下、2 m を超え 5 m 以内で 0.5 kN 以下) を深さと\n"
       "ともに書き、最後にすべての地点で最小の qa (採用 qa) とその地点を書きます。\n"
       "\n"
       "オプション:\n"
       "  --df CM          根入れ深さ Df (cm、設計GL から基礎底面まで。既定 0)\n"
       "  --gl M           調査地盤面から見た設計GL の高さ (m、上が正。既定 0)\n"
       "  --json           地点ごとに 1 行、最後に採用 qa の 1 行の JSON で書きます\n"
       "  -h, --help       この説明を表示します\n"
       "\n"
       "終了コード: 0 沈下の検討が必要な層がない、1 沈下の検討が必要な層がある、\n"
       "2 読めないファイルがあったか使い方の誤り\n"
       "\n"
       "例:\n"
       "  fundolo-cli sws 山田邸/sws-*.csv --df 24\n"},
      {"project",
       std::string(
           "使い方: fundolo-cli project (check|recalc|book|list) PROJECT [OPTION]...\n"
           "        fundolo-cli project add PROJECT FILE... [--label TEXT]\n"
           "\n"
           "物件ファイル (名前.fundolo) に入っている通りのファイルを、物件の順に扱います。\n"
           "  check PROJECT    通りのファイルに check を行います (出力と終了コードは check と\n"
           "                   同じ。--json、--csv も使えます)\n"
           "  recalc PROJECT   通りのファイルに recalc を行います (-o、--out-dir、--in-place、\n"
           "                   --force は recalc と同じ)\n"
           "  book PROJECT     物件の計算書を書きます (-o OUT.pdf が要ります)。表紙に物件名、\n"
           "                   所在地、設計者、階数、地耐力が入り、表題と順は物件のものです\n"
           "                   (--title、--sort name で変えられます)\n"
           "  list PROJECT     通りごとに 1 行: 順、ラベル、ファイル、シート、最大の検定比の\n"
           "                   判定とその検定比、判定、印 (再計算が必要 …) をタブで区切って\n"
           "                   書き、最後に合計の行を書きます\n"
           "  add PROJECT FILE...  .nuk / .bek ファイルを物件の最後の通りとして加えます\n"
           "                   (物件ファイルがなければ作ります。パスは物件ファイルからの相対\n"
           "                   パスで記録します)\n"
           "\n"
           "オプション:\n"
           "  --json           list を JSON の行で書きます (check では check と同じ)\n"
           "  --title TEXT     book: 表紙と一覧表の表題 (既定: 物件の表題、なければ物件名 基礎計算書)\n"
           "  --sort name      book: ファイルを名前の順に並べます (既定: 物件の順)\n"
           "  --label TEXT     add で加える通りのラベル (ファイルが一つのとき。既定はファイル名)\n") +
           kCommonOptions +
           "\n"
           "終了コード: check、recalc、book はそれぞれのコマンドと同じ。list は check と同じ\n"
           "(0 すべて OK、1 OK でない通りがあった、2 読めない通りがあった)。add は 0 すべて\n"
           "加えた、1 すでに物件にあるファイルがあった、2 データファイルでないファイルか\n"
           "物件ファイルを読めない (書けない) か使い方の誤り\n"
           "\n"
           "例:\n"
           "  fundolo-cli project add 山田邸.fundolo X1.nuk Y1.nuk 浴室.bek\n"
           "  fundolo-cli project check 山田邸.fundolo\n"
           "  fundolo-cli project book 山田邸.fundolo -o 計算書.pdf\n"},
  };
  // Goes out as a reference to the static map. Were the return type changed to a value, every call
  // would copy all the texts, and the pointer CommandHelp takes from its copy would be left
  // dangling as soon as that function returned.
  return helps;
}

}  // namespace

// The pointer is never null and refers to a string literal, so it stays valid for the whole run
// and the caller must not free it. Unlike CommandHelp this needs no lookup and does not cause the
// table of command helps to be built.
const char* UsageText() { return kUsage; }

// Looks a command up by its exact name, case included: "check" finds its text, while "Check" and
// the empty string give null. The caller has to test for null before printing, and can use it to
// tell an unknown command from a known one. The subcommands of project have no entries of their
// own, so "project" brings the text for check, recalc, book, list and add together, whereas "add"
// or "project add" gives null.
const char* CommandHelp(const std::string& command) {
  // The & matters: a plain auto would copy the whole map into this function, and the c_str()
  // returned below would then point into a string destroyed on the way out.
  const auto& helps = Helps();
  // find leaves the table as it is when the name is missing. operator[] would not do here: it does
  // not exist for a const map, and on a mutable one it would insert an empty text for each unknown
  // command, which would then look like a known one.
  auto it = helps.find(command);
  // The end iterator must not be dereferenced, so it is tested first and becomes null. Otherwise
  // the characters belong to the string in the static map, which nothing changes after it is
  // built; callers may keep the pointer while the program runs but do not own it.
  return it == helps.end() ? nullptr : it->second.c_str();
}

}  // namespace fundolo::batch
