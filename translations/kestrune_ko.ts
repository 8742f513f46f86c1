<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>약 %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1~%2분</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>약 %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 및 %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune Native 설치 관리자</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>게임 빌더</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>가지고 있는 게임 사본으로 Kestrune의 네이티브 버전을 빌드합니다</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;설치;설치 관리자;GOG;빌드;게임;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>가지고 있는 게임 사본으로 Kestrune의 네이티브 버전을 빌드합니다</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>가지고 있는 게임 사본(GOG 설치 파일 또는 압축을 푼 게임 폴더)으로 게임 Kestrune의 네이티브 버전을 빌드하는 설치 마법사입니다. 마법사에는 게임 코드가 전혀 들어 있지 않습니다. 실제 작업은 함께 제공되는 빌드 스크립트가 하며, 마법사는 빌드 직전까지 안내하고 빌드 과정을 지켜봅니다.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>게임 소스 선택: 파일, 폴더, 창에 끌어다 놓기, 또는 이 컴퓨터에 이미 있는 게임</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>컴퓨터 준비 상태 확인: 컴파일러 도구 모음과 4 GB 이상의 여유 공간</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>빌드하는 동안 단계, 진행률 표시줄, 경과 시간, 최근 출력을 표시하며 언제든지 취소할 수 있습니다</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>빌드된 게임은 애플리케이션 메뉴에 추가되며, 실패하면 스크립트의 보고서와 로그를 보여 줍니다</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Kestrune Native 설치 관리자가 이 컴퓨터용으로 빌드한 게임 Kestrune</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native 제거</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 경로가 폴더이므로</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 경로가 심볼릭 링크이므로</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 경로가 일반 파일이 아니므로</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 경로의 소유자가 %2 사용자이므로</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 경로를 잠글 수 없으므로(%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 경로를 열 수 없으므로(%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>설치 관리자가 완전하지 않습니다. Resources 폴더가 없습니다(%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>설치 관리자가 완전하지 않습니다. 빌드 스크립트가 없습니다(%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>설치 관리자가 완전하지 않습니다. 빌드 스크립트가 읽을 수 있는 파일이 아닙니다(%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>이 사용자에 대해 다른 Kestrune Native 설치 관리자가 이미 빌드하고 있으며, 빌드는 한 번에 하나만 실행할 수 있습니다. 그 빌드는 해당 창에서 지켜보거나, [취소]를 클릭하여 이 설치 관리자를 끝내십시오.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>빌드를 시작할 수 없습니다. %1을(를) 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1(으)로 빌드 스크립트를 실행할 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>빌드가 예기치 않게 중단되었습니다.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>빌드를 시작할 수 없습니다. %1 두 빌드가 동시에 실행되지 않도록 막는 잠금을 얻을 수 없습니다. 해당 항목을 제거하거나 바로잡은 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>애플리케이션 메뉴에 추가하지 못했습니다. 빌드가 %1에 AppRun 프로그램을 남기지 않았습니다.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>애플리케이션 메뉴에 추가하지 못했습니다. %1에 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>파일 관리자에서 로그를 표시했습니다</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>로그를 복사했습니다</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>로그의 마지막 %1을(를) 복사했습니다</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>로그가 비어 있어 대신 최근 출력을 복사했습니다</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>로그를 읽을 수 없어 대신 최근 출력을 복사했습니다</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>빌드 감독 프로세스(kestrune-build-keeper)가 빌드가 끝나기 전에 예기치 않게 종료되었습니다.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>빌드를 시작할 수 없습니다. 프로세스를 시작할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>이 마법사는 사용자가 가진 게임 사본으로 Mac에서 Kestrune의 네이티브 Apple Silicon 버전을 빌드합니다.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>이 마법사는 사용자가 가진 게임 사본으로 이 컴퓨터에서 Kestrune의 네이티브 Linux 버전을 빌드합니다.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native가 이 Mac에 이미 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native가 이 컴퓨터에 이미 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>이 설치 프로그램에는 게임 코드, 게임 에셋, 게임에서 파생된 어떤 것도 들어 있지 않습니다. 합법적으로 구매한 Kestrune 사본(GOG 릴리스 1.3)이 있어야 합니다. 마법사가 이 사본으로 만드는 모든 것은 Mac에서 빌드되며 Mac 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>이 설치 프로그램에는 게임 코드, 게임 에셋, 게임에서 파생된 어떤 것도 들어 있지 않습니다. 합법적으로 구매한 Kestrune 사본(GOG 릴리스 1.3)이 있어야 합니다. 마법사가 이 사본으로 만드는 모든 것은 이 컴퓨터에서 빌드되며 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>이 Mac에 있는 게임 사용</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>이 컴퓨터에 있는 게임 사용</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>설치 프로그램이 Mac에 설치할 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>설치 프로그램이 이 컴퓨터에 설치할 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>이 Mac 확인 중</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>이 컴퓨터 확인 중</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Apple Command Line Tools가 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>컴파일러 도구(clang)가 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Apple Command Line Tools가 없습니다. 무료이며 Apple ID가 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>컴파일러 도구(clang)가 없습니다. 무료이며 시스템 패키지로 제공됩니다.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>[설치…]를 클릭하고 Apple 창의 안내에 따른 다음(약 10분) 이곳으로 돌아오십시오. 이 페이지는 설치가 끝나면 자동으로 알아챕니다.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>[설치…]를 클릭하고 패키지 설치를 위해 시스템이 암호를 물으면 암호를 입력한 다음(몇 분) 이곳으로 돌아오십시오. 이 페이지는 설치가 끝나면 자동으로 알아챕니다.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Mac에서 Kestrune Native를 빌드하는 동안 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>이 컴퓨터에서 Kestrune Native를 빌드하는 동안 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>경과 시간: %1분 %2초. 이 창을 열어 두십시오. 빌드가 끝날 때까지 Mac이 잠자기 상태로 전환되지 않습니다.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>경과 시간: %1분 %2초. 이 창을 열어 두십시오. 빌드가 끝날 때까지 컴퓨터가 절전 상태로 전환되지 않습니다.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>동영상을 재생하려면 ffmpeg가 필요합니다(brew install ffmpeg). ffmpeg가 없어도 게임은 실행됩니다.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>동영상을 재생하려면 ffmpeg가 필요합니다(시스템의 패키지 관리자로 설치하십시오). ffmpeg가 없어도 게임은 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Kestrune의 GOG 설치 파일(setup_kestrune_….exe) 또는 압축을 푼 게임 폴더를 선택하십시오</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>빌드 도구: %1(%2, 자동으로 다운로드됨)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>교육 및 연구 목적으로만 사용하십시오.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>완성된 게임 앱을 공유하지 마십시오. 앱에는 게임 코드를 변환한 내용이 들어 있으며, 그 코드는 권리자의 소유입니다. 친구들은 각자 자신의 사본으로 이 설치 프로그램을 직접 실행해야 합니다.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>이 프로젝트는 Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech, GOG와 아무런 관련이 없습니다. 설치 프로그램 자체는 MIT 라이선스이며, Ghidra(Apache 2.0), Eclipse Temurin(GPLv2 + Classpath Exception), Unicorn(GPLv2)을 다운로드하고 innoextract(zlib)를 사용합니다.</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>남은 디스크 공간: %1 GB(%2 필요).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>남은 디스크 공간: %1 GB, %2 필요: 충분함</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>남은 디스크 공간: %1 GB, %2 필요: 부족함</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>설치…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>설치 프로그램이 불완전합니다. %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (줄임, 전체 %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… 외 %n줄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 뒤로</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>지금 중지</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>인트로 동영상: ffmpeg 다운로드(%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>ffmpeg가 없어도 게임은 실행되지만 로고와 인트로 동영상을 건너뜁니다.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>구성 요소 선택</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>설치할 수 없음: %1</translation>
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
        <translation>Kestrune Native를 플레이할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>빌드가 끝났습니다. Kestrune Native는 홈 폴더의 Applications 폴더에 있습니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Kestrune Native를 빌드하지 못했습니다</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>로그 복사</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>도움을 요청할 때는 로그를 보내 주십시오. 로그에는 도구 출력과 파일 이름만 들어 있습니다.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>빌드가 끝나기 전에 중단되었습니다.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>이 폴더 선택</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>인트로 동영상이 활성화되었습니다(ffmpeg를 다운로드했습니다).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Kestrune Native 실행</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native 설치 마법사 완료</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>이제 Kestrune Native가 홈 폴더의 Applications 폴더(~/Applications)에 있습니다.</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>마법사를 닫으려면 [마침]을 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>%2단계 중 %1단계: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>빌드를 중단하는 중…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>이 고지 사항에 동의합니다</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>이 고지 사항에 동의하지 않습니다</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>계속하기 전에 다음 고지 사항을 읽어 주십시오.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>빌드 작업 파일: 게임 사본, 내려받은 도구, 로그</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>휴지통으로 옮겨지므로 나중에 되살릴 수 있습니다. 가지고 계신 게임 사본은 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>이 컴퓨터에서 제거할 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native 제거</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>여기에서 제거할 수 있는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>제거할 항목을 확인하는 중…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>설치 관리자가 만든 항목이 이 컴퓨터에 남아 있지 않습니다.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>목록의 항목을 휴지통으로 옮기려면 [제거]를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>이 사용자에 대해 다른 Kestrune Native 설치 관리자가 빌드하고 있으며, 빌드가 실행되는 동안에는 아무것도 제거하지 않습니다. 그 빌드가 끝난 뒤 [제거]를 다시 클릭하십시오.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>제거하는 중…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>다음 항목은 디스크에 휴지통이 없어 휴지통으로 옮길 수 없습니다. 영구히 삭제하려면 [삭제](되살릴 수 없음)를, 그대로 두려면 [유지]를 클릭하십시오.
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>휴지통으로 옮김: %1. 휴지통을 비우면 공간이 다시 확보됩니다.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>영구히 삭제함: %1, 이제 다시 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>선택하신 대로 유지함:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>제거하지 못해 남아 있음:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>아무것도 제거하지 않았습니다.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>빌드된 게임 Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>애플리케이션 메뉴 항목과 아이콘: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. 나중에 빌드하면 도구를 다시 내려받습니다.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>제거할 수 없습니다. 제거할 항목을 선택하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>사용할 설치 파일 또는 폴더:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>GOG 설치 파일(setup_kestrune_ashen_vow_1.3_….exe) 또는 압축을 푼 게임 폴더를 선택하십시오. 이 창으로 끌어다 놓을 수도 있습니다.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>설치 파일은 읽기만 하며 원본은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>게임 소스 선택</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Kestrune 사본이 어디에 있습니까?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>선택한 파일 없음</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>선택됨: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native 설치 마법사에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>%1의 여유 공간과 인터넷 연결이 필요하며, %2 정도 걸립니다.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>계속하려면 [다음]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Kestrune Native 플레이</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>제거…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>[다음]을 클릭하면 게임을 다시 빌드하여 설치된 게임을 바꿉니다.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native 설치</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
