<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>約 %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1～%2 分</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>約 %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune Native インストーラー</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>ゲームビルダー</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>お手持ちのコピーから、ゲーム Kestrune のネイティブ版をビルドします</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;インストーラー;セットアップ;GOG;ビルド;ゲーム;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>お手持ちのゲームのコピーから Kestrune のネイティブ版をビルドします</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>お手持ちのゲームのコピー (GOG のインストーラーファイル、または展開済みのゲームフォルダー) から、ゲーム Kestrune のネイティブ版をビルドするセットアップウィザードです。ウィザード自体にはゲームのコードは含まれていません。実際の作業は同梱のビルドスクリプトが行い、ウィザードはそこまでの手順を案内して、ビルドを見守ります。</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>ゲームソースの選択: ファイル、フォルダー、ウィンドウへのドロップ、またはこのコンピューターにすでにあるゲーム</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>コンピューターの準備状況の確認: コンパイラーツールチェーンと 4 GB 以上の空き容量</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>ビルド中はステップ、プログレスバー、経過時間、最新の出力を表示。いつでもキャンセルできます</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>ビルドしたゲームはアプリケーションメニューに追加されます。失敗したときはスクリプトのレポートとログを表示します</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Kestrune Native インストーラーがこのコンピューター向けにビルドしたゲーム Kestrune</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native の削除</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 がフォルダーである</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 がシンボリックリンクである</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 が通常のファイルではない</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 の所有者が %2 である</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 をロックできない (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 を開けない (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>インストーラーが不完全です: Resources フォルダーがありません (%1)。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>インストーラーが不完全です: ビルドスクリプトがありません (%1)。</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>インストーラーが不完全です: ビルドスクリプトが読み取り可能なファイルではありません (%1)。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>このユーザーでは別の Kestrune Native インストーラーがすでにビルドを実行しています。同時に実行できるビルドは 1 つだけです。そのビルドは元のウィンドウで確認するか、「キャンセル」をクリックしてこのインストーラーを終了してください。</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>ビルドを開始できませんでした: %1 を実行できませんでした。</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1 でビルドスクリプトを実行できませんでした (%2)。</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>ビルドが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>ビルドを開始できません: %1ため、2 つのビルドが同時に実行されないようにするロックを取得できません。これを削除するか正しく直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>アプリケーションメニューに追加されませんでした: ビルドは %1 に AppRun プログラムを残しませんでした。</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>アプリケーションメニューに追加されませんでした: %1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>ファイルマネージャーでログを表示しました</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>ログをコピーしました</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>ログの末尾 %1 をコピーしました</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>ログが空のため、代わりに最新の出力をコピーしました</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>ログを読み取れないため、代わりに最新の出力をコピーしました</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>ビルドの監視プロセス (kestrune-build-keeper) が、ビルドの完了前に予期せず終了しました。</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>ビルドを開始できませんでした: プロセスを開始できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>このウィザードは、お手持ちのゲームのコピーから、Kestrune のネイティブ Apple Silicon 版をお使いの Mac 上でビルドします。</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>このウィザードは、お手持ちのゲームのコピーから、Kestrune のネイティブ Linux 版をこのコンピューター上でビルドします。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native はこの Mac にすでにインストールされています。</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native はこのコンピューターにすでにインストールされています。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>このセットアップには、ゲームのコード、ゲームのアセット、ゲームから派生したものは一切含まれていません。正規に購入した Kestrune のコピー (GOG リリース 1.3) をお持ちである必要があります。ウィザードがそこから作成するものはすべてお使いの Mac 上でビルドされ、Mac の外には出ません。</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>このセットアップには、ゲームのコード、ゲームのアセット、ゲームから派生したものは一切含まれていません。正規に購入した Kestrune のコピー (GOG リリース 1.3) をお持ちである必要があります。ウィザードがそこから作成するものはすべてこのコンピューター上でビルドされ、コンピューターの外には出ません。</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>この Mac にあるゲームを使用する</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>このコンピューターにあるゲームを使用する</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>セットアップで Mac にインストールする内容を選択してください。</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>セットアップでこのコンピューターにインストールする内容を選択してください。</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>この Mac を確認しています</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>このコンピューターを確認しています</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Apple Command Line Tools はインストール済みです。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>コンパイラーツール (clang) はインストール済みです。</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Apple Command Line Tools がありません。無料で、Apple ID は不要です。</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>コンパイラーツール (clang) がありません。無料で、システムのパッケージとして提供されています。</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>「インストール…」をクリックし、Apple のウィンドウの指示に従ってから (約 10 分)、ここに戻ってください。このページは完了を自動的に検知します。</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>「インストール…」をクリックし、パッケージのインストールを求めるシステムの画面でパスワードを入力してから (数分)、ここに戻ってください。このページは完了を自動的に検知します。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Kestrune Native をお使いの Mac 上でビルドしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Kestrune Native をこのコンピューター上でビルドしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>経過時間: %1 分 %2 秒。このウィンドウは開いたままにしてください。ビルドが完了するまで Mac はスリープしません。</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>経過時間: %1 分 %2 秒。このウィンドウは開いたままにしてください。ビルドが完了するまでコンピューターはスリープしません。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>ムービーの再生には ffmpeg が必要です (brew install ffmpeg)。ffmpeg がなくてもゲームは動作します。</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>ムービーの再生には ffmpeg が必要です (システムのパッケージマネージャーでインストールしてください)。ffmpeg がなくてもゲームは動作します。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Kestrune の GOG インストーラー (setup_kestrune_….exe) または展開済みのゲームフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>ビルドツール: %1 (%2、自動的にダウンロードされます)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>教育および研究目的でのみ使用してください。</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>完成したゲームアプリは共有しないでください。アプリにはゲームのコードを変換したものが含まれており、そのコードは権利者に帰属します。友人には、各自のコピーでこのセットアップを実行してもらってください。</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>このプロジェクトは Vantrelle、The Quorvane Company、Corvessa Computing、Monolith Productions、LithTech、GOG のいずれとも関係ありません。セットアップ自体は MIT ライセンスです。Ghidra (Apache 2.0)、Eclipse Temurin (GPLv2 + Classpath Exception)、Unicorn (GPLv2) をダウンロードし、innoextract (zlib) を使用します。</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>空きディスク容量: %1 GB (必要量 %2)。</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>空きディスク容量: %1 GB、必要量 %2: 十分</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>空きディスク容量: %1 GB、必要量 %2: 不足</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>インストール…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>インストーラーが不完全です: %1 が見つかりません。</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (省略、全体で %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… ほか %n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 戻る</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>次へ &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>今すぐ停止</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>イントロムービー: ffmpeg をダウンロード (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>ffmpeg がなくてもゲームは動作しますが、ロゴとイントロのムービーは再生されません。</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>コンポーネントの選択</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>インストールできません: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::DesktopReport</name>
    <message>
        <source>%1 % – %2</source>
        <translation>%1 % – %2</translation>
    </message>
    <message>
        <source>Kestrune Native is ready to play</source>
        <translation>Kestrune Native をプレイできます</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>ビルドが完了しました。Kestrune Native はホームフォルダー内の Applications フォルダーにあります。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Kestrune Native をビルドできませんでした</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>ログをコピー</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>サポートを依頼するときは、ログを送ってください。ログに含まれるのはツールの出力とファイル名だけです。</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>セットアップに失敗しました</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>ビルドは完了する前に停止しました。</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>このフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>イントロムービーは有効です (ffmpeg をダウンロードしました)。</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Kestrune Native を起動する</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native セットアップウィザードの完了</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native はホームフォルダー内の Applications フォルダー (~/Applications) に配置されました。</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>「完了」をクリックしてウィザードを閉じてください。</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>ステップ %1/%2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>ビルドを停止しています…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>この注意事項に同意する</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>この注意事項に同意しない</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>続行する前に、以下の注意事項をお読みください。</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>ビルドの作業ファイル: ゲームのコピー、ダウンロードしたツール、ログ</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>ゴミ箱に移動されるので、あとから元に戻せます。お手持ちのゲームのコピーには手を加えません。</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>このコンピューターから削除するものを選んでください。</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native の削除</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>ここから削除できるものはありません。</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>削除できるものを調べています…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>インストーラーが作成したものは、このコンピューターに何も残っていません。</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>一覧の項目をゴミ箱に移動するには「削除」をクリックしてください。</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>このユーザーでは別の Kestrune Native インストーラーがビルドを実行しています。ビルドの実行中は何も削除しません。そのビルドが終わってから、もう一度「削除」をクリックしてください。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>次の項目はディスクにゴミ箱がないため、ゴミ箱に移動できません。「完全に削除」をクリックすると完全に削除され (元に戻せません)、「残す」をクリックするとそのまま残ります:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>ゴミ箱に移動しました: %1。ゴミ箱を空にすると、その容量が空きます。</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>完全に削除しました: %1 が空きました。</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>選択どおりに残しました:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>削除できず、残っている項目:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>何も削除されませんでした。</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>ビルドしたゲーム Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>アプリケーションメニューの項目とアイコン: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1。次回のビルドではツールを再ダウンロードします。</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>「削除」は使用できません: 削除するものが選択されていません。</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>使用するインストーラーまたはフォルダー:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>GOG インストーラー (setup_kestrune_ashen_vow_1.3_….exe) または展開済みのゲームフォルダーを選択してください。このウィンドウにドラッグすることもできます。</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>インストーラーは読み取るだけで、元のファイルは変更されません。</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>ゲームソースの選択</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Kestrune のコピーはどこにありますか？</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>選択済み: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native セットアップウィザードへようこそ</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>%1 の空き容量とインターネット接続が必要で、所要時間は %2 です。</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>続行するには「次へ」をクリックしてください。</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Kestrune Native をプレイ</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>「次へ」をクリックするとゲームを再ビルドし、インストール済みのものを置き換えます。</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native セットアップ</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
