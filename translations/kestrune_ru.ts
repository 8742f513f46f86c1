<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>около %1 ГБ</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>от %1 до %2 минут</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>около %1 МБ</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 и %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Установщик Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Сборщик игры</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Собрать нативную версию игры Kestrune из вашей собственной копии</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;установщик;установка;GOG;сборка;игра;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Собрать нативную версию Kestrune из вашей собственной копии игры</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Мастер установки, который собирает нативную версию игры Kestrune из вашей собственной копии: файла установки от GOG или распакованной папки игры. Мастер не содержит кода игры; работу выполняет поставляемый с ним сценарий сборки, а мастер подводит вас к нему и следит за ним.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Выбор источника игры: файл, папка, перетаскивание в окно или игра, уже имеющаяся на этом компьютере</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Проверка готовности компьютера: инструменты компилятора и не менее 4 ГБ свободного места</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Шаг, индикатор выполнения, прошедшее время и последний вывод во время сборки; отмена в любой момент</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Собранная игра появляется в меню приложений; после сбоя — отчёт сценария и его журнал</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Игра Kestrune, собранная для этого компьютера установщиком Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Удаление Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 — это символическая ссылка</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 принадлежит пользователю %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 не удаётся заблокировать (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 не удаётся открыть (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Программа установки неполная: отсутствует её папка «Resources» (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Программа установки неполная: отсутствует её сценарий сборки (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Программа установки неполная: её сценарий сборки не является читаемым файлом (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Другой установщик Kestrune Native уже выполняет сборку для этого пользователя, а одновременно может идти только одна сборка. Следите за той сборкой в её собственном окне или нажмите «Отмена», чтобы выйти из этого установщика.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Не удалось начать сборку: не удалось запустить %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Не удалось запустить сценарий сборки с помощью %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>Сборка неожиданно остановилась.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>Сборка не может начаться: не удаётся занять блокировку, которая не даёт двум сборкам идти одновременно, так как %1. Удалите или исправьте её, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Не добавлено в меню приложений: сборка не оставила программу AppRun в %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Не добавлено в меню приложений: не удалось записать %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Журнал показан в файловом менеджере</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Журнал скопирован</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Скопированы последние %1 журнала</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Журнал пуст: вместо него скопирован последний вывод</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Не удалось прочитать журнал: вместо него скопирован последний вывод</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Надзиратель сборки (kestrune-build-keeper) неожиданно завершился до окончания сборки.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Не удалось начать сборку: не удалось запустить процесс: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Этот мастер собирает на вашем Mac нативную версию Kestrune для Apple Silicon из вашей собственной копии игры.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Этот мастер собирает на этом компьютере нативную версию Kestrune для Linux из вашей собственной копии игры.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native уже установлен на этом Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native уже установлен на этом компьютере.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Эта программа установки не содержит ни кода игры, ни её ресурсов, ни чего-либо производного от игры. У вас должна быть законно приобретённая копия Kestrune (выпуск GOG 1.3). Всё, что мастер из неё создаёт, собирается на вашем Mac и остаётся там.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Эта программа установки не содержит ни кода игры, ни её ресурсов, ни чего-либо производного от игры. У вас должна быть законно приобретённая копия Kestrune (выпуск GOG 1.3). Всё, что мастер из неё создаёт, собирается на этом компьютере и остаётся там.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Использовать игру, уже имеющуюся на этом Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Использовать игру, уже имеющуюся на этом компьютере</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Выберите, что программа установки должна установить на ваш Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Выберите, что программа установки должна установить на этот компьютер.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Проверка этого Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Проверка этого компьютера</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Инструменты командной строки Apple установлены.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Инструменты компилятора (clang) установлены.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Инструменты командной строки Apple не установлены. Они бесплатны и не требуют Apple ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Инструменты компилятора (clang) не установлены. Они бесплатны и входят в пакеты вашей системы.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Нажмите «Установить…», следуйте указаниям в окне Apple (около 10 минут), затем вернитесь сюда. Эта страница заметит это сама.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Нажмите «Установить…», введите свой пароль в системном запросе на установку пакетов (несколько минут), затем вернитесь сюда. Эта страница заметит это сама.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Подождите, пока Kestrune Native собирается на вашем Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Подождите, пока Kestrune Native собирается на этом компьютере.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Прошло: %1 мин %2 с. Не закрывайте это окно; Mac не перейдёт в спящий режим до окончания сборки.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Прошло: %1 мин %2 с. Не закрывайте это окно; компьютер не перейдёт в спящий режим до окончания сборки.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Для видеороликов нужен ffmpeg (brew install ffmpeg); игра работает и без него.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Для видеороликов нужен ffmpeg (установите его через менеджер пакетов вашей системы); игра работает и без него.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Выберите программу установки Kestrune от GOG (setup_kestrune_….exe) или распакованную папку игры</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Инструменты сборки: %1 (%2, загружаются автоматически)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Только для образовательных и исследовательских целей.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Не передавайте другим готовое приложение игры: оно содержит перевод кода игры, который принадлежит правообладателю. Друзьям следует самим запустить эту программу установки со своей копией.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Этот проект не связан с Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech и GOG. Сама программа установки распространяется по лицензии MIT; она загружает Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) и Unicorn (GPLv2) и использует innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Свободно на диске: %1 ГБ (требуется %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Свободно на диске: %1 ГБ, требуется %2: достаточно</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Свободно на диске: %1 ГБ, требуется %2: недостаточно</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Установить…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Программа установки неполная: отсутствует %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (сокращено, всего %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… и ещё %n строка</numerusform>
            <numerusform>… и ещё %n строки</numerusform>
            <numerusform>… и ещё %n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Остановить сейчас</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Вступительные ролики: загрузить ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Без него игра всё равно работает, но пропускает свой логотип и вступительные ролики.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Выбор компонентов</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Установка невозможна: %1</translation>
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
        <translation>Kestrune Native готов к игре</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>Сборка завершена. Kestrune Native находится в папке «Applications» в вашей домашней папке.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Не удалось собрать Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Копировать журнал</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Обращаясь за помощью, отправьте журнал. В нём только вывод инструментов и имена файлов.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>Сборка остановилась, не завершившись.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Выбрать эту папку</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Вступительные ролики включены (ffmpeg загружен).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Запустить Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Завершение работы мастера установки Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native теперь находится в папке «Applications» в вашей домашней папке (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Нажмите «Готово», чтобы закрыть мастер.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Шаг %1 из %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Остановка сборки…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Я принимаю условия этого уведомления</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Я не принимаю условия этого уведомления</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Прочтите следующее уведомление, прежде чем продолжить.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Рабочие файлы сборки: копия игры, загруженные инструменты, журналы</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Всё это попадёт в корзину, откуда его ещё можно вернуть. Ваша собственная копия игры не затрагивается.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Выберите, что удалить с этого компьютера.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Удаление Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Отсюда ничего удалить нельзя.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Подсчёт того, что можно удалить…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>На этом компьютере не осталось ничего из созданного установщиком.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Нажмите «Удалить», чтобы переместить перечисленное в корзину.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Другой установщик Kestrune Native выполняет сборку для этого пользователя, а во время сборки ничего не удаляется. Нажмите «Удалить» ещё раз, когда та сборка закончится.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Эти элементы нельзя переместить в корзину, так как на их диске её нет. Нажмите «Удалить навсегда», чтобы удалить их безвозвратно (вернуть их будет нельзя), или «Оставить», чтобы оставить их:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Перемещено в корзину: %1. Место освободится, когда вы очистите корзину.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Удалено навсегда: %1, уже свободно.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Оставлено по вашему выбору:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Не удалось удалить, по-прежнему на месте:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Собранная игра Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Её пункт в меню приложений и значок: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. При следующей сборке инструменты будут загружены заново.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>«Удалить» недоступно: ничего не выбрано для удаления.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Использовать эту программу установки или папку:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Выберите программу установки от GOG (setup_kestrune_ashen_vow_1.3_….exe) или распакованную папку игры. Можно также перетащить её в это окно.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Программа установки только читается; оригинал не изменяется.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Выбор источника игры</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Где находится ваша копия Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Вас приветствует мастер установки Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Потребуется %1 свободного места и подключение к Интернету; это займёт %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Играть в Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>«Далее» соберёт игру заново и заменит установленную.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Установка Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
