<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kestrune::WelcomeScreen</name>
    <message>
        <source>Click Next to continue.</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
</context>
</TS>
