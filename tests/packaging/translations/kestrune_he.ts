<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation type="unfinished">תוכנית ההתקנה של Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation type="unfinished">בונה משחקים</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation type="unfinished">בניית גרסה מקורית של Kestrune מהעותק שלך של המשחק</translation>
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
