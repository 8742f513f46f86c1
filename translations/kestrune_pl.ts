<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>około %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>od %1 do %2 minut</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>około %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 i %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Instalator Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Kompilator gry</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Kompiluje natywną wersję gry Kestrune z Twojej własnej kopii</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;instalator;GOG;kompilacja;budowanie;gra;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Kompiluje natywną wersję Kestrune z Twojej własnej kopii gry</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Kreator instalacji, który kompiluje natywną wersję gry Kestrune z Twojej własnej kopii: pliku instalatora GOG lub rozpakowanego katalogu gry. Kreator nie zawiera kodu gry; pracę wykonuje dołączony do niego skrypt kompilacji, a kreator prowadzi Cię do niego i go nadzoruje.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Wybór źródła gry: plik, katalog, upuszczenie na okno lub gra, która jest już na tym komputerze</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Sprawdzenie, czy komputer jest gotowy: narzędzia kompilatora i co najmniej 4 GB wolnego miejsca</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Krok, pasek postępu, czas trwania i najnowsze komunikaty podczas kompilacji; anulowanie w dowolnej chwili</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Skompilowana gra pojawia się w menu aplikacji; po niepowodzeniu raport skryptu i jego dziennik</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Gra Kestrune, skompilowana dla tego komputera przez Instalator Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Usuń Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest katalogiem</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>właścicielem %1 jest %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>nie można zablokować %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>nie można otworzyć %1 (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Instalator jest niekompletny: brak jego katalogu „Resources” (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Instalator jest niekompletny: brak jego skryptu kompilacji (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Instalator jest niekompletny: jego skrypt kompilacji nie jest plikiem do odczytu (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Inny Instalator Kestrune Native już kompiluje dla tego użytkownika, a naraz może działać tylko jedna kompilacja. Śledź tamtą kompilację w jej własnym oknie albo kliknij „Anuluj”, aby zamknąć ten instalator.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Nie można rozpocząć kompilacji: nie można uruchomić %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1 nie może uruchomić skryptu kompilacji (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>Kompilacja nieoczekiwanie się zatrzymała.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>Nie można rozpocząć kompilacji: nie można założyć blokady, która nie pozwala na dwie kompilacje naraz, ponieważ %1. Usuń ją lub popraw, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Nie dodano do menu aplikacji: kompilacja nie pozostawiła programu AppRun w %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Nie dodano do menu aplikacji: nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Pokazano dziennik w menedżerze plików</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Skopiowano dziennik</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Skopiowano ostatnie %1 dziennika</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Dziennik jest pusty: zamiast niego skopiowano najnowsze wyjście</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Nie można odczytać dziennika: zamiast niego skopiowano najnowsze wyjście</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Nadzorca kompilacji (kestrune-build-keeper) nieoczekiwanie zakończył działanie, zanim kompilacja się skończyła.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Nie można rozpocząć kompilacji: nie można uruchomić procesu: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Ten kreator kompiluje na Twoim Macu natywną wersję Kestrune dla Apple Silicon z Twojej własnej kopii gry.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Ten kreator kompiluje na tym komputerze natywną wersję Kestrune dla Linuksa z Twojej własnej kopii gry.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native jest już zainstalowany na tym Macu.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native jest już zainstalowany na tym komputerze.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Ten instalator nie zawiera kodu gry, zasobów gry ani niczego, co pochodzi z gry. Musisz mieć legalnie kupioną kopię Kestrune (wydanie GOG 1.3). Wszystko, co kreator z niej tworzy, jest kompilowane na Twoim Macu i tam pozostaje.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Ten instalator nie zawiera kodu gry, zasobów gry ani niczego, co pochodzi z gry. Musisz mieć legalnie kupioną kopię Kestrune (wydanie GOG 1.3). Wszystko, co kreator z niej tworzy, jest kompilowane na tym komputerze i tam pozostaje.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Użyj gry, która jest już na tym Macu</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Użyj gry, która jest już na tym komputerze</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Wybierz, co instalator ma zainstalować na Twoim Macu.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Wybierz, co instalator ma zainstalować na tym komputerze.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Sprawdzanie tego Maca</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Sprawdzanie tego komputera</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Narzędzia wiersza poleceń Apple są zainstalowane.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Narzędzia kompilatora (clang) są zainstalowane.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Brak narzędzi wiersza poleceń Apple. Są bezpłatne i nie wymagają Apple ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Brak narzędzi kompilatora (clang). Są bezpłatne i dostępne w pakietach Twojego systemu.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Kliknij „Zainstaluj…”, postępuj zgodnie z oknem Apple (około 10 minut), a następnie wróć tutaj. Ta strona sama to zauważy.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Kliknij „Zainstaluj…”, podaj hasło w oknie systemu, które pojawi się przy instalacji pakietów (kilka minut), a następnie wróć tutaj. Ta strona sama to zauważy.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Proszę czekać, trwa kompilacja Kestrune Native na Twoim Macu.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Proszę czekać, trwa kompilacja Kestrune Native na tym komputerze.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Upłynęło: %1 min %2 s. Nie zamykaj tego okna; Mac nie przejdzie w stan uśpienia do końca kompilacji.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Upłynęło: %1 min %2 s. Nie zamykaj tego okna; komputer nie przejdzie w stan uśpienia do końca kompilacji.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Filmy wymagają ffmpeg (brew install ffmpeg); gra działa także bez niego.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Filmy wymagają ffmpeg (zainstaluj go menedżerem pakietów swojego systemu); gra działa także bez niego.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Wybierz instalator GOG gry Kestrune (setup_kestrune_….exe) lub rozpakowany katalog gry</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Narzędzia do kompilacji: %1 (%2, zostaną pobrane automatycznie)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Wyłącznie do celów edukacyjnych i badawczych.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Nie udostępniaj gotowej aplikacji gry: zawiera ona przekład kodu gry, który należy do właściciela gry. Znajomi powinni sami uruchomić ten instalator ze swoją własną kopią.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Ten projekt nie jest powiązany z firmami Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech ani GOG. Sam instalator jest dostępny na licencji MIT; pobiera Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) i Unicorn (GPLv2) oraz używa innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Wolne miejsce na dysku: %1 GB (wymagane %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Wolne miejsce na dysku: %1 GB, wymagane %2: wystarczająco</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Wolne miejsce na dysku: %1 GB, wymagane %2: za mało</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Zainstaluj…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Instalator jest niekompletny: brak %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (skrócono, łącznie %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… i jeszcze %n wiersz</numerusform>
            <numerusform>… i jeszcze %n wiersze</numerusform>
            <numerusform>… i jeszcze %n wierszy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Zatrzymaj teraz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń trwale</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Filmy wprowadzające: pobierz ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Bez niego gra nadal działa, ale pomija swoje logo i filmy wprowadzające.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Wybór składników</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Instalacja jest niemożliwa: %1</translation>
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
        <translation>Kestrune Native jest gotowy do gry</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>Kompilacja zakończona. Kestrune Native znajduje się w katalogu „Applications” w Twoim katalogu domowym.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Nie można skompilować Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Kopiuj dziennik</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Prosząc o pomoc, wyślij dziennik. Zawiera on wyłącznie komunikaty narzędzi i nazwy plików.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>Kompilacja zatrzymała się przed zakończeniem.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Wybierz ten katalog</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Filmy wprowadzające są włączone (pobrano ffmpeg).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Uruchom Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Kończenie pracy kreatora instalacji Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native znajduje się teraz w katalogu „Applications” w Twoim katalogu domowym (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Kliknij „Zakończ”, aby zamknąć kreator.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Krok %1 z %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Zatrzymywanie kompilacji…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Akceptuję warunki tej informacji</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Nie akceptuję warunków tej informacji</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Przed kontynuowaniem przeczytaj poniższą informację.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Pliki robocze kompilacji: kopia gry, pobrane narzędzia, dzienniki</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Wszystko trafi do kosza, skąd nadal można to odzyskać. Twoja własna kopia gry pozostaje nietknięta.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Wybierz, co usunąć z tego komputera.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Usuń Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Stąd nie można niczego usunąć.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Sprawdzanie, co jest do usunięcia…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Na tym komputerze nie pozostało nic z tego, co utworzył instalator.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Kliknij „Usuń”, aby przenieść wymienione elementy do kosza.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Inny Instalator Kestrune Native kompiluje dla tego użytkownika, a podczas kompilacji nic nie jest usuwane. Kliknij ponownie „Usuń”, gdy tamta kompilacja się zakończy.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Tych elementów nie można przenieść do kosza, ponieważ ich dysk go nie ma. Kliknij „Usuń trwale”, aby usunąć je na zawsze (nie będzie można ich odzyskać), albo „Zachowaj”, aby je pozostawić:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Przeniesiono do kosza: %1. Miejsce zostanie zwolnione po opróżnieniu kosza.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Usunięto trwale: %1, już ponownie wolne.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Zachowano zgodnie z Twoim wyborem:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Nie można usunąć, nadal istnieje:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Niczego nie usunięto.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Skompilowana gra, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Jej wpis w menu aplikacji i ikona: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Późniejsza kompilacja ponownie pobierze narzędzia.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>„Usuń” jest niedostępne: nie wybrano niczego do usunięcia.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Użyj tego instalatora lub katalogu:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Wybierz instalator GOG (setup_kestrune_ashen_vow_1.3_….exe) lub rozpakowany katalog gry. Możesz go też przeciągnąć na to okno.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Instalator jest tylko odczytywany; oryginał nie zostanie zmieniony.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Wybór źródła gry</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Gdzie jest Twoja kopia Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Witamy w kreatorze instalacji Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Potrzeba %1 wolnego miejsca i połączenia z internetem, a całość trwa %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Kliknij „Dalej”, aby kontynuować.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Graj w Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>„Dalej” ponownie skompiluje grę i zastąpi zainstalowaną.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Instalator Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
