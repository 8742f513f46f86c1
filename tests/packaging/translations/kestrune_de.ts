<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune-Native-Installationsprogramm</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Spiel-Ersteller</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Erstellt aus Ihrer eigenen Kopie des Spiels Kestrune eine native Version</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;Installation;GOG;erstellen;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Erstellt aus Ihrer eigenen Kopie des Spiels eine native Version von Kestrune</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Ein Setup-Assistent, der aus Ihrer eigenen Kopie des Spiels Kestrune eine native Version erstellt: aus der GOG-Installationsdatei oder einem entpackten Spielordner. Der Assistent enthält keinen Spielcode; ein mitgeliefertes Build-Skript erledigt die Arbeit, und der Assistent führt Sie dorthin und begleitet es.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Wählen Sie die Spielquelle: eine Datei, einen Ordner, per Ablegen auf das Fenster oder das bereits auf diesem Computer vorhandene Spiel</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Eine Prüfung, ob der Computer bereit ist: Compiler-Werkzeuge und mindestens 4 GB freier Speicher</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Schritt, Fortschrittsbalken, verstrichene Zeit und die letzte Ausgabe während des Builds; jederzeit abbrechbar</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script's report and its log</source>
        <translation>Das erstellte Spiel erscheint in Ihrem Anwendungsmenü; nach einem Fehler der Bericht des Skripts und sein Protokoll</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Das Spiel Kestrune, für diesen Computer erstellt vom Kestrune-Native-Installationsprogramm</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Click Next to continue.</source>
        <translation>Weiter.</translation>
    </message>
</context>
</TS>
