<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>etwa %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 bis %2 Minuten</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>etwa %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune Native Installer</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Spiel-Builder</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Eine native Version des Spiels Kestrune aus Ihrer eigenen Kopie erstellen</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;Installer;Installationsprogramm;GOG;Erstellen;Kompilieren;Spiel;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Eine native Version von Kestrune aus Ihrer eigenen Kopie des Spiels erstellen</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Ein Setup-Assistent, der aus Ihrer eigenen Kopie des Spiels Kestrune eine native Version erstellt: aus der GOG-Installationsdatei oder einem entpackten Spielordner. Der Assistent enthält keinen Spielcode; die Arbeit erledigt ein mitgeliefertes Build-Skript, und der Assistent führt Sie bis dorthin und überwacht es.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Wählen Sie die Spielquelle: eine Datei, einen Ordner, per Ablegen auf dem Fenster oder das bereits auf diesem Computer vorhandene Spiel</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Eine Prüfung, ob der Computer bereit ist: Compiler-Werkzeuge und mindestens 4 GB freier Speicherplatz</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Schritt, Fortschrittsbalken, vergangene Zeit und die neueste Ausgabe während der Erstellung; jederzeit abbrechbar</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Das fertige Spiel erscheint in Ihrem Anwendungsmenü; nach einem Fehlschlag der Bericht des Skripts und sein Protokoll</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Das Spiel Kestrune, für diesen Computer erstellt vom Kestrune Native Installer</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native entfernen</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ein Ordner ist</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 eine symbolische Verknüpfung ist</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 keine reguläre Datei ist</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 dem Benutzer %2 gehört</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 nicht gesperrt werden kann (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 nicht geöffnet werden kann (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Der Installer ist unvollständig: Sein Ordner „Resources“ fehlt (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Der Installer ist unvollständig: Sein Build-Skript fehlt (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Der Installer ist unvollständig: Sein Build-Skript ist keine lesbare Datei (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Ein anderer Kestrune Native Installer erstellt bereits für diesen Benutzer, und es kann immer nur eine Erstellung laufen. Verfolgen Sie diese Erstellung in ihrem eigenen Fenster, oder klicken Sie auf „Abbrechen“, um diesen zu beenden.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Die Erstellung konnte nicht gestartet werden: %1 konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Das Build-Skript konnte nicht von %1 ausgeführt werden (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>Die Erstellung wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>Die Erstellung kann nicht beginnen: Die Sperre, die verhindert, dass zwei Erstellungen gleichzeitig laufen, kann nicht belegt werden, weil %1. Entfernen oder berichtigen Sie sie und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Nicht zum Anwendungsmenü hinzugefügt: Die Erstellung hat in %1 kein AppRun-Programm hinterlassen.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Nicht zum Anwendungsmenü hinzugefügt: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Protokoll in einer Dateiverwaltung angezeigt</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Protokoll kopiert</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Die letzten %1 des Protokolls kopiert</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Das Protokoll ist leer: Stattdessen wurde die neueste Ausgabe kopiert</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Das Protokoll konnte nicht gelesen werden: Stattdessen wurde die neueste Ausgabe kopiert</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Der Aufseher der Erstellung (kestrune-build-keeper) wurde unerwartet beendet, bevor die Erstellung fertig war.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Die Erstellung konnte nicht gestartet werden: Ein Prozess konnte nicht gestartet werden: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Dieser Assistent erstellt auf Ihrem Mac aus Ihrer eigenen Kopie des Spiels eine native Apple-Silicon-Version von Kestrune.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Dieser Assistent erstellt auf diesem Computer aus Ihrer eigenen Kopie des Spiels eine native Linux-Version von Kestrune.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native ist auf diesem Mac bereits installiert.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native ist auf diesem Computer bereits installiert.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Dieses Setup enthält keinen Spielcode, keine Spieldaten und nichts, was von einem Spiel abgeleitet ist. Sie benötigen eine rechtmäßig erworbene Kopie von Kestrune (GOG-Version 1.3). Alles, was der Assistent daraus erstellt, wird auf Ihrem Mac gebaut und bleibt dort.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Dieses Setup enthält keinen Spielcode, keine Spieldaten und nichts, was von einem Spiel abgeleitet ist. Sie benötigen eine rechtmäßig erworbene Kopie von Kestrune (GOG-Version 1.3). Alles, was der Assistent daraus erstellt, wird auf diesem Computer gebaut und bleibt dort.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Das bereits auf diesem Mac vorhandene Spiel verwenden</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Das bereits auf diesem Computer vorhandene Spiel verwenden</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Wählen Sie aus, was Setup auf Ihrem Mac installieren soll.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Wählen Sie aus, was Setup auf diesem Computer installieren soll.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Dieser Mac wird geprüft</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Dieser Computer wird geprüft</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Die Apple Command Line Tools sind installiert.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Die Compiler-Werkzeuge (clang) sind installiert.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Die Apple Command Line Tools fehlen. Sie sind kostenlos und benötigen keine Apple-ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Die Compiler-Werkzeuge (clang) fehlen. Sie sind kostenlos und in den Paketen Ihres Systems enthalten.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Klicken Sie auf „Installieren…“, folgen Sie dem Fenster von Apple (etwa 10 Minuten) und kehren Sie dann hierher zurück. Diese Seite bemerkt es von selbst.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Klicken Sie auf „Installieren…“, geben Sie in der Abfrage des Systems Ihr Passwort für die Paketinstallation ein (einige Minuten) und kehren Sie dann hierher zurück. Diese Seite bemerkt es von selbst.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Bitte warten Sie, während Kestrune Native auf Ihrem Mac erstellt wird.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Bitte warten Sie, während Kestrune Native auf diesem Computer erstellt wird.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Vergangene Zeit: %1 min %2 s. Lassen Sie dieses Fenster geöffnet; der Mac bleibt wach, bis die Erstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Vergangene Zeit: %1 min %2 s. Lassen Sie dieses Fenster geöffnet; der Computer bleibt wach, bis die Erstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Für Videos wird ffmpeg benötigt (brew install ffmpeg); das Spiel funktioniert auch ohne.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Für Videos wird ffmpeg benötigt (installieren Sie es mit der Paketverwaltung Ihres Systems); das Spiel funktioniert auch ohne.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Wählen Sie Ihren GOG-Installer für Kestrune (setup_kestrune_….exe) oder einen entpackten Spielordner</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Build-Werkzeuge: %1 (%2, werden für Sie heruntergeladen)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Nur für Bildungs- und Forschungszwecke.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Geben Sie die fertige Spielanwendung nicht weiter: Sie enthält eine Übersetzung des Spielcodes, der seinem Eigentümer gehört. Freunde sollten dieses Setup selbst mit ihrer eigenen Kopie ausführen.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Dieses Projekt steht in keiner Verbindung zu Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech oder GOG. Das Setup selbst steht unter der MIT-Lizenz; es lädt Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) und Unicorn (GPLv2) herunter und verwendet innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Freier Speicherplatz: %1 GB (%2 werden benötigt).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Freier Speicherplatz: %1 GB, %2 werden benötigt: ausreichend</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Freier Speicherplatz: %1 GB, %2 werden benötigt: nicht ausreichend</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Installieren…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Der Installer ist unvollständig: %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (gekürzt, insgesamt %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… und %n weitere Zeile</numerusform>
            <numerusform>… und %n weitere Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Intro-Videos: ffmpeg herunterladen (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Ohne ffmpeg funktioniert das Spiel trotzdem, überspringt aber sein Logo und die Intro-Videos.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Komponenten auswählen</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Installieren ist nicht möglich: %1</translation>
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
        <translation>Kestrune Native ist spielbereit</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>Die Erstellung ist abgeschlossen. Kestrune Native befindet sich im Ordner „Applications“ in Ihrem persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Kestrune Native konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Wenn Sie um Hilfe bitten, senden Sie das Protokoll mit. Es enthält nur Ausgaben von Werkzeugen und Dateinamen.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Setup fehlgeschlagen</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>Die Erstellung wurde vor ihrem Abschluss beendet.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Diesen Ordner wählen</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Die Intro-Videos sind aktiviert (ffmpeg wurde heruntergeladen).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Kestrune Native starten</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Fertigstellen des Kestrune Native Setup-Assistenten</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native befindet sich jetzt im Ordner „Applications“ in Ihrem persönlichen Ordner (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Klicken Sie auf „Fertigstellen“, um den Assistenten zu beenden.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Die Erstellung wird abgebrochen…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Ich akzeptiere die Bedingungen dieses Hinweises</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Ich akzeptiere die Bedingungen dieses Hinweises nicht</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Bitte lesen Sie den folgenden Hinweis, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Die Arbeitsdateien der Erstellung: die Kopie des Spiels, die heruntergeladenen Werkzeuge, die Protokolle</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Es kommt in den Papierkorb, aus dem Sie es noch zurückholen können. Ihre eigene Kopie des Spiels bleibt unberührt.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Wählen Sie, was von diesem Computer entfernt werden soll.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native entfernen</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Von hier aus kann nichts entfernt werden.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Es wird ermittelt, was entfernt werden kann…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Von dem, was der Installer angelegt hat, ist nichts mehr auf diesem Computer.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Klicken Sie auf „Entfernen“, um das Aufgeführte in den Papierkorb zu verschieben.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Ein anderer Kestrune Native Installer erstellt gerade für diesen Benutzer, und während einer Erstellung wird nichts entfernt. Klicken Sie erneut auf „Entfernen“, sobald diese Erstellung beendet ist.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Wird entfernt…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Diese Einträge können nicht in einen Papierkorb verschoben werden, weil ihr Datenträger keinen hat. Klicken Sie auf „Löschen“, um sie endgültig zu löschen (sie lassen sich nicht wiederherstellen), oder auf „Behalten“, um sie zu behalten:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>In den Papierkorb verschoben: %1. Der Platz wird frei, sobald Sie den Papierkorb leeren.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Endgültig gelöscht: %1, jetzt wieder frei.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Behalten, wie gewählt:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Konnte nicht entfernt werden und ist noch vorhanden:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Das erstellte Spiel, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Sein Eintrag im Anwendungsmenü und sein Symbol: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Eine spätere Erstellung lädt die Werkzeuge erneut herunter.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>„Entfernen“ ist nicht verfügbar: Es ist nichts zum Entfernen ausgewählt.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Diesen Installer oder Ordner verwenden:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Wählen Sie Ihren GOG-Installer (setup_kestrune_ashen_vow_1.3_….exe) oder einen entpackten Spielordner. Sie können ihn auch auf dieses Fenster ziehen.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Der Installer wird nur gelesen; Ihr Original wird nicht verändert.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Spielquelle auswählen</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Wo befindet sich Ihre Kopie von Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Willkommen beim Kestrune Native Setup-Assistenten</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Benötigt werden %1 freier Speicherplatz und eine Internetverbindung; die Dauer beträgt %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Kestrune Native spielen</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>„Weiter“ erstellt das Spiel erneut und ersetzt das installierte.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native Setup</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
