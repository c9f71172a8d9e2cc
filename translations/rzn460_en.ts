<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>ClockPage</name>
    <message>
        <source> Текущее время и дата </source>
        <translation> Current time and date </translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Синхро.</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>По часам контроллера</source>
        <translation>Controller clock</translation>
    </message>
    <message>
        <source>По часам компьютера</source>
        <translation>Computer clock</translation>
    </message>
    <message>
        <source> Состав информационного сообщения </source>
        <translation> Information message content </translation>
    </message>
    <message>
        <source>Вх. %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source> Планировщик задач </source>
        <translation> Task scheduler </translation>
    </message>
    <message>
        <source>Время установлено</source>
        <translation>Time set</translation>
    </message>
    <message>
        <source>Время не установлено: </source>
        <translation>Time not set: </translation>
    </message>
    <message>
        <source>Время задачи: часы от 00 до 23, минуты от 00 до 59</source>
        <translation>Task time: hours 00 to 23, minutes 00 to 59</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>                Действие</source>
        <translation>                Action</translation>
    </message>
    <message>
        <source>  Доп. параметр</source>
        <translation>  Parameter</translation>
    </message>
</context>
<context>
    <name>ConnectionCommonPage</name>
    <message>
        <source> Безопасность </source>
        <translation> Security </translation>
    </message>
    <message>
        <source>Использовать административный пароль</source>
        <translation>Use the administrative password</translation>
    </message>
    <message>
        <source> Контроль баланса </source>
        <translation> Balance check </translation>
    </message>
    <message>
        <source> Предустановленные шаблоны </source>
        <translation> Preset templates </translation>
    </message>
    <message>
        <source>МТС</source>
        <translation>MTS</translation>
    </message>
    <message>
        <source>Билайн</source>
        <translation>Beeline</translation>
    </message>
    <message>
        <source>Мегафон</source>
        <translation>MegaFon</translation>
    </message>
    <message>
        <source>Теле 2</source>
        <translation>Tele2</translation>
    </message>
    <message>
        <source> Исходящие голосовые оповещения </source>
        <translation> Outgoing voice notifications </translation>
    </message>
    <message>
        <source> Тип модемного соединения для исходящих вызовов </source>
        <translation> Modem connection type for outgoing calls </translation>
    </message>
    <message>
        <source>Баланс:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>Баланс </source>
        <translation>Balance </translation>
    </message>
    <message>
        <source>Административный пароль необходим для использования расширенного набора команд через SMS, а так же для защиты конфигурации устройства от модификации. После процедуры установки, запись и чтение конфигурации будут невозможны, без указания этого пароля. Действие нового пароля начнется с момента повторного запуска конфигуратора. Будьте внимательны, в случае утраты пароля его отмена возможна с помощью длительной процедуры, около 30 минут, при этом ранее настроенная конфигурация будет очищена, все параметры сбросятся к заводским. Этот пароль не сохраняется в файле конфигурации его нужно будет вводить при каждом запуске программы.</source>
        <translation>The administrative password is needed for the extended set of SMS commands and protects the device configuration from changes. Once it is set, the configuration cannot be written or read without this password. A new password takes effect when the configurator is started again. Take care: a lost password can only be cancelled by a long procedure of about 30 minutes, which clears the configuration and resets every parameter to its factory value. This password is not kept in the configuration file; it must be entered each time the program starts.</translation>
    </message>
    <message>
        <source>Предустановленные шаблоны параметров запроса баланса могут отличаться в разных регионах. Уточните USSD команду для запроса баланса у вашего оператора. Ключевое слово - это ближайшие восемь символов слева от числового значения баланса.</source>
        <translation>Preset balance request templates may differ between regions. Ask your operator for the USSD balance request command. The keyword is the nearest eight characters to the left of the balance figure.</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source> Воздействие на реле/выходы при входящем вызове </source>
        <translation> Relays/outputs on an incoming call </translation>
    </message>
    <message>
        <source> Голосовое оповещение или вызов типа DATA </source>
        <translation> Voice notification or DATA call </translation>
    </message>
    <message>
        <source>Разрешено</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source> Передавать сообщения от следующих источников </source>
        <translation> Send messages from these sources </translation>
    </message>
    <message>
        <source>Системные события</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>Тестовое / инфо. сообщения</source>
        <translation>Test / info messages</translation>
    </message>
    <message>
        <source>ЗАЩИТА</source>
        <translation>PROTECT</translation>
    </message>
    <message>
        <source>Снять данные с передачи, если не переданны за</source>
        <translation>Drop data not sent within</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>GprsCommonPage</name>
    <message>
        <source>Общие параметры GPRS</source>
        <translation>GPRS - common</translation>
    </message>
    <message>
        <source> Параметры APN </source>
        <translation> APN settings </translation>
    </message>
    <message>
        <source> DNS серверы </source>
        <translation> DNS servers </translation>
    </message>
    <message>
        <source> Параметры подключения </source>
        <translation> Connection settings </translation>
    </message>
    <message>
        <source>Период подключения к серверу, [5:1260] Мин.</source>
        <translation>Server connection period, [5:1260] Min.</translation>
    </message>
    <message>
        <source>Значения по умолчанию</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>При недоступности сервера, прекратить попытки подключения на время, [5:1260] Мин.</source>
        <translation>When the server cannot be reached, stop connection attempts for, [5:1260] Min.</translation>
    </message>
    <message>
        <source>Снять данные с передачи, если не переданны за</source>
        <translation>Drop data not sent within</translation>
    </message>
    <message>
        <source> Передавать сообщения от следующих источников </source>
        <translation> Send messages from these sources </translation>
    </message>
    <message>
        <source>ЗАЩИТА</source>
        <translation>PROTECT</translation>
    </message>
    <message>
        <source>Системные события</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>Тестовое / инфо. сообщения</source>
        <translation>Test / info messages</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>!9999\ Мин.;1; </source>
        <translation>!9999\ Min.;1; </translation>
    </message>
</context>
<context>
    <name>IdentificationGroup</name>
    <message>
        <source> Идентификатор устройства </source>
        <translation> Device identification </translation>
    </message>
    <message>
        <source>Устройство:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Модификация:</source>
        <translation>Modification:</translation>
    </message>
    <message>
        <source>Аппаратная вер.:</source>
        <translation>Hardware ver.:</translation>
    </message>
    <message>
        <source>Микропрограмма:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Версия загрузчика:</source>
        <translation>Loader version:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Код страны:</source>
        <translation>Country code:</translation>
    </message>
    <message>
        <source>Уникальный идентификатор:</source>
        <translation>Unique identifier:</translation>
    </message>
    <message>
        <source>Привязка к идентификатору:</source>
        <translation>Bound to identifier:</translation>
    </message>
</context>
<context>
    <name>InputCommonPage</name>
    <message>
        <source>Входы - общие параметры</source>
        <translation>Inputs - common</translation>
    </message>
    <message>
        <source> Питание по шлейфу со сбросом </source>
        <translation> Loop power with reset </translation>
    </message>
    <message>
        <source> Включение устройства </source>
        <translation> Device power-up </translation>
    </message>
</context>
<context>
    <name>InputPage</name>
    <message>
        <source> Фильтр ложных тревожных событий </source>
        <translation> False alarm filter </translation>
    </message>
    <message>
        <source>Формировать тревожное событие, когда зафиксированно</source>
        <translation>Raise an alarm when there were</translation>
    </message>
    <message>
        <source> Границы тревожной зоны </source>
        <translation> Alarm zone limits </translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source> Действия при возникновении тревожного события </source>
        <translation> Actions on an alarm </translation>
    </message>
    <message>
        <source>Отправить голосовое и/или SMS оповещение в соответсвии с настройками каждого соединения</source>
        <translation>Send voice and/or SMS notification as set for each connection</translation>
    </message>
    <message>
        <source>Установить голосовое соединение для связи через внешнее переговорное устройство, по номеру </source>
        <translation>Make a voice call for an external intercom, to number </translation>
    </message>
    <message>
        <source>Шкала входа</source>
        <translation>Input scale</translation>
    </message>
    <message>
        <source>Нет действительного текущего значения входа. Калибровка возможна только по значению, считанному с устройства.</source>
        <translation>There is no valid current value of the input. Calibration needs a value read from the device.</translation>
    </message>
    <message>
        <source>Калибровка входа</source>
        <translation>Input calibration</translation>
    </message>
    <message>
        <source>Текущее значение входа перестало поступать от устройства. Калибровка не выполнена.</source>
        <translation>The device stopped sending the current value of the input. The input was not calibrated.</translation>
    </message>
    <message>
        <source>КОМНАТА</source>
        <translation>ROOM</translation>
    </message>
    <message>
        <source>ГОСТИНАЯ</source>
        <translation>LOUNGE</translation>
    </message>
    <message>
        <source>ПРИХОЖАЯ</source>
        <translation>HALL</translation>
    </message>
    <message>
        <source>ОКНО</source>
        <translation>WINDOW</translation>
    </message>
    <message>
        <source>ДВЕРЬ</source>
        <translation>DOOR</translation>
    </message>
    <message>
        <source>ДВИЖЕНИЕ</source>
        <translation>MOVE</translation>
    </message>
    <message>
        <source>ДЫМ</source>
        <translation>SMOKE</translation>
    </message>
    <message>
        <source>АКТИВЕН</source>
        <translation>ACTIVE</translation>
    </message>
    <message>
        <source>ОТКРЫТА</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>ЗАКРЫТА</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>НОРМА</source>
        <translation>NORMAL</translation>
    </message>
</context>
<context>
    <name>InputWiringPicture</name>
    <message>
        <source>RZN460-KL+T407  —  входы</source>
        <translation>RZN460-KL+T407  —  inputs</translation>
    </message>
</context>
<context>
    <name>MainStatusPage</name>
    <message>
        <source>Написать в техническую поддержку</source>
        <translation>Write to technical support</translation>
    </message>
    <message>
        <source>При программировании очистить память режимов</source>
        <translation>Clear the mode memory when programming</translation>
    </message>
    <message>
        <source>ОХРАНА / НАБЛЮДЕНИЕ, состояние реле, выходов и др.</source>
        <translation>ARMED / DISARMED, relay and output states and more</translation>
    </message>
    <message>
        <source>Уровень сигнала</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source> Состояние входов </source>
        <translation> Input states </translation>
    </message>
    <message>
        <source>Имитировать активизацию входа</source>
        <translation>Simulate activation of the input</translation>
    </message>
    <message>
        <source> Состояние выходов </source>
        <translation> Output states </translation>
    </message>
    <message>
        <source>Вкл.</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Включить исполнительное устройство</source>
        <translation>Switch the actuator on</translation>
    </message>
    <message>
        <source>Выкл.</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Выключить исполнительное устройство</source>
        <translation>Switch the actuator off</translation>
    </message>
    <message>
        <source> Выполнить сценарий на выходе </source>
        <translation> Run scenario on output </translation>
    </message>
    <message>
        <source>сценарий %1</source>
        <translation>scenario %1</translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source> Режим периметров </source>
        <translation> Perimeter modes </translation>
    </message>
    <message>
        <source>Периметр %1</source>
        <translation>Perimeter %1</translation>
    </message>
    <message>
        <source>Охрана</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Наблюдение</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source> Режим </source>
        <translation> Mode </translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protect</translation>
    </message>
    <message>
        <source>RZN460, нет информации о версии устройства</source>
        <translation>RZN460, no information on the device version</translation>
    </message>
</context>
<context>
    <name>MonitorDisplay</name>
    <message>
        <source>Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа</source>
        <translation>Access denied without a password: the program cannot get the key code</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>ВКЛ</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>ВЫКЛ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ЗАКРЫТ</source>
        <translation>CLOSED</translation>
    </message>
    <message>
        <source>ОТКРЫТ</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>РЕЛЕ</source>
        <translation>RELAY</translation>
    </message>
    <message>
        <source>ОБОГРЕВАТЕЛЬ</source>
        <translation>HEATER</translation>
    </message>
    <message>
        <source>ЛАМПА</source>
        <translation>LAMP</translation>
    </message>
    <message>
        <source>ЗАМОК</source>
        <translation>LOCK</translation>
    </message>
    <message>
        <source>НАСОС</source>
        <translation>PUMP</translation>
    </message>
    <message>
        <source>ДВИГАТЕЛЬ</source>
        <translation>MOTOR</translation>
    </message>
</context>
<context>
    <name>OutputWiringPicture</name>
    <message>
        <source>RZN460-KL+T407  —  выходы</source>
        <translation>RZN460-KL+T407  —  outputs</translation>
    </message>
</context>
<context>
    <name>PerimeterPage</name>
    <message>
        <source>Профиль ключа: от 1 до 8, пусто - без профиля</source>
        <translation>Key profile: 1 to 8, empty for none</translation>
    </message>
    <message>
        <source> О</source>
        <translation> A</translation>
    </message>
    <message>
        <source> Н</source>
        <translation> D</translation>
    </message>
    <message>
        <source>ПЕРИМЕТР1</source>
        <translation>PERIMETER1</translation>
    </message>
    <message>
        <source>ПЕРИМЕТР2</source>
        <translation>PERIMETER2</translation>
    </message>
    <message>
        <source>ПЕРИМЕТР3</source>
        <translation>PERIMETER3</translation>
    </message>
    <message>
        <source>ПЕРИМЕТР4</source>
        <translation>PERIMETER4</translation>
    </message>
    <message>
        <source>Задержка ОХРАНЫ: от 0 до 240 сек.</source>
        <translation>ARM delay: 0 to 240 s</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Задержка ОХРАНЫ, Сек.</source>
        <translation>ARM delay, Sec.</translation>
    </message>
    <message>
        <source> Режим входа [Arm In] </source>
        <translation> Arm In input mode </translation>
    </message>
    <message>
        <source>Переход в режим ОХРАНА - импульс &gt; 3 Сек.</source>
        <translation>ARMED mode - pulse &gt; 3 s</translation>
    </message>
    <message>
        <source>Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory</source>
        <translation>Toggle ARMED/DISARMED - TouchMemory</translation>
    </message>
    <message>
        <source>Переход в режим НАБЛЮДЕНИЕ - импульс &lt; 3 Сек.</source>
        <translation>DISARMED mode - pulse &lt; 3 s</translation>
    </message>
    <message>
        <source>Режим (ОХРАНА/НАБЛЮДЕНИЕ) отображается на выходе ARMOut</source>
        <translation>The mode (ARMED/DISARMED) is shown on output ARMOut</translation>
    </message>
    <message>
        <source> Связанные с периметром входы </source>
        <translation> Inputs linked to the perimeter </translation>
    </message>
    <message>
        <source>Вх. %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source> Переход в режим ОХРАНА </source>
        <translation> Switch to ARMED </translation>
    </message>
    <message>
        <source> Переход в НАБЛЮДЕНИЕ </source>
        <translation> Switch to DISARMED </translation>
    </message>
    <message>
        <source> Начат обратный отсчет </source>
        <translation> Countdown started </translation>
    </message>
    <message>
        <source> Ключи TOUCH MEMORY </source>
        <translation> TOUCH MEMORY keys </translation>
    </message>
</context>
<context>
    <name>PortOpenFailure</name>
    <message>
        <source>ru</source>
        <extracomment>The language of the reasons a port cannot be opened: &quot;en&quot; shows the English reasons rzn460-cli prints, anything else the Russian ones.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source> Основное питание </source>
        <translation> Main power </translation>
    </message>
    <message>
        <source> Текущее значение </source>
        <translation> Current value </translation>
    </message>
    <message>
        <source>16,5 В</source>
        <translation>16.5 V</translation>
    </message>
    <message>
        <source> Батарея </source>
        <translation> Battery </translation>
    </message>
    <message>
        <source> Индикация </source>
        <translation> Indication </translation>
    </message>
    <message>
        <source> Температура системной платы </source>
        <translation> System board temperature </translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source> Датчик вскрытия корпуса </source>
        <translation> Case tamper sensor </translation>
    </message>
</context>
<context>
    <name>ProfileMainPage</name>
    <message>
        <source>Профиль - это совокупность параметров объединенных в группу, которые могут быть применены одновременно по команде SMS или в указанное время, согласно настройке планировщика задач. Профиль можно использовать для дистанционного изменения границ температуры в контуре регулирования, для этого профиль активизируется по имени. При активизации профиля новые параметры заменяют ранее установленные, после чего устройство начинает работать с новыми значениями. Дополнительно, профиль позволяет включить несколько реле или выходов одновременно, если потребуется.</source>
        <translation>A profile is a group of parameters applied together, by an SMS command or at a set time as the task scheduler says. A profile can change the temperature limits of a control loop remotely; it is then activated by its name. When a profile is activated its parameters replace the ones set before, and the device goes on working with the new values. A profile can also switch several relays or outputs at once, if needed.</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source> Воздействие на реле / выходы </source>
        <translation> Relays / outputs </translation>
    </message>
    <message>
        <source> Границы тревожной зоны </source>
        <translation> Alarm zone limits </translation>
    </message>
    <message>
        <source>В</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>L</translation>
    </message>
    <message>
        <source>КОМФОРТ</source>
        <translation>COMFORT</translation>
    </message>
    <message>
        <source>ЭКОНОМ</source>
        <translation>ECONOMY</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>RznApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ScenarioGrid</name>
    <message>
        <source>Количество повторений: от 0 до %1</source>
        <translation>Repetitions: 0 to %1</translation>
    </message>
    <message>
        <source>Время импульса: от 1 до %1</source>
        <translation>Pulse time: 1 to %1</translation>
    </message>
</context>
<context>
    <name>ScenarioPage</name>
    <message>
        <source>Включенный параметр &quot;ЦИКЛ&quot; позволяет сделать сценарий управления циклически повторяющимся. В соседней колонке вводится количество повторений, значение 0 обеспечит бесконечный цикл. Значение 1 эквивалентно нециклическому сценарию.
Параметр &quot;ВЫС&quot;/&quot;НИЗ&quot; задает начальный уровень выходного сигнала, соответственно высокий или низкий.
Время импульса указывается с шагом 100 мС. (10 = 1 сек., 600 = 1 мин., 18000 = 30 мин.)
Допустимые значения: время импульса от 1 до 32767, количество повторений от 0 до 65535.</source>
        <translation>With &quot;LOOP&quot; on, the scenario repeats; the next column takes the number of repetitions, 0 for an endless loop, 1 for a scenario that does not repeat.
&quot;HIGH&quot;/&quot;LOW&quot; sets the initial level of the output signal.
Pulse times are in steps of 100 ms (10 = 1 s, 600 = 1 min, 18000 = 30 min).
Allowed values: pulse time 1 to 32767, repetitions 0 to 65535.</translation>
    </message>
</context>
<context>
    <name>ServerPage</name>
    <message>
        <source> Параметры сервера </source>
        <translation> Server settings </translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Сервер %1</source>
        <translation>Server %1</translation>
    </message>
</context>
<context>
    <name>StimulusList</name>
    <message>
        <source>	В </source>
        <translation>	At </translation>
    </message>
    <message>
        <source> в указанные дни недели, строка № </source>
        <translation> on the days set, row </translation>
    </message>
    <message>
        <source>При вскрытии корпуса</source>
        <translation>On case opening</translation>
    </message>
    <message>
        <source>При превышении температуры выше </source>
        <translation>On temperature above </translation>
    </message>
    <message>
        <source>При падении температуры ниже </source>
        <translation>On temperature below </translation>
    </message>
    <message>
        <source>	При начале обратного отсчета</source>
        <translation>	On the countdown start</translation>
    </message>
    <message>
        <source>	При переходе в режим ОХРАНА</source>
        <translation>	On switching to ARMED</translation>
    </message>
    <message>
        <source>	При переходе в режим НАБЛЮДЕНИЕ</source>
        <translation>	On switching to DISARMED</translation>
    </message>
    <message>
        <source>	При активизации входа </source>
        <translation>	On activation of input </translation>
    </message>
    <message>
        <source>	При деактивизации входа </source>
        <translation>	On deactivation of input </translation>
    </message>
    <message>
        <source>При пропадании основного питания</source>
        <translation>On main power loss</translation>
    </message>
    <message>
        <source>При восстановлении основного питания</source>
        <translation>On main power recovery</translation>
    </message>
    <message>
        <source>При разряде батареи до первой границы</source>
        <translation>On battery discharge to the first limit</translation>
    </message>
    <message>
        <source>При разряде батареи до второй границы</source>
        <translation>On battery discharge to the second limit</translation>
    </message>
    <message>
        <source>	При входящем вызове с этого номера</source>
        <translation>	On an incoming call from this number</translation>
    </message>
    <message>
        <source>	При применении профиля</source>
        <translation>	When the profile is applied</translation>
    </message>
    <message>
        <source>отображать режим</source>
        <translation>show the mode</translation>
    </message>
    <message>
        <source>При смене режима ОХРАНА/НАБЛЮДЕНИЕ</source>
        <translation>On a change of mode ARMED/DISARMED</translation>
    </message>
</context>
<context>
    <name>SystemParametersPage</name>
    <message>
        <source>Каждые </source>
        <translation>Every </translation>
    </message>
    <message>
        <source>секунд, </source>
        <translation>seconds, </translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Программировать</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Разрешить редактирование</source>
        <translation>Allow editing</translation>
    </message>
    <message>
        <source>Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и устанавливаются при производстве. Если необходимо изменить любой из этих параметров, считайте предустановленные значения, после изменения запрограммируйте.</source>
        <translation>System parameters have individual values for each device and are set at manufacture. To change any of them, read the preset values, edit them, then program them.</translation>
    </message>
    <message>
        <source>Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для этого отключите и включите питание устройства или нажмите кнопку [Перезапустить].</source>
        <translation>The new values take effect after a restart of the device: switch its power off and on, or press [Restart].</translation>
    </message>
    <message>
        <source>Эти значения не сохраняются в файле конфигурации и ни как не связанны с конфигурационными параметрами. Программирование доступно только из этого режима и ни как не влияет на конфигурацию прибора, так же как и конфигурирование не изменяет эти значения.</source>
        <translation>These values are not kept in the configuration file and have nothing to do with the configuration. They can be programmed only here, which does not change the configuration of the device, and configuring does not change them.</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>для версии устройства</source>
        <translation>for device version</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>программа занята</source>
        <translation>the program is busy</translation>
    </message>
    <message>
        <source>Программирование</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Контроллер</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Текущая конфигурация</source>
        <translation>Current configuration</translation>
    </message>
    <message>
        <source>Реконфигурирование</source>
        <translation>Reconfiguring</translation>
    </message>
    <message>
        <source>Сброс конфигурации</source>
        <translation>Configuration reset</translation>
    </message>
    <message>
        <source>Сохранение конфигурации</source>
        <translation>Saving the configuration</translation>
    </message>
    <message>
        <source>Файл уже существует, заменить?</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <source>Открытие файла конфигурации</source>
        <translation>Opening a configuration file</translation>
    </message>
    <message>
        <source>Установить стандартную конфигурацию</source>
        <translation>Set the standard configuration</translation>
    </message>
    <message>
        <source>Открыть файл конфигурации</source>
        <translation>Open a configuration file</translation>
    </message>
    <message>
        <source>Сохранить текущую конфигурацию в файл</source>
        <translation>Save the current configuration to a file</translation>
    </message>
    <message>
        <source>Сравнить с файлом...</source>
        <translation>Compare with file...</translation>
    </message>
    <message>
        <source>Сравнить текущую конфигурацию с файлом конфигурации</source>
        <translation>Compare the current configuration with a configuration file</translation>
    </message>
    <message>
        <source>Вернуть предыдущую конфигурацию</source>
        <translation>Restore previous configuration</translation>
    </message>
    <message>
        <source>Вернуть конфигурацию, замененную последней</source>
        <translation>Bring back the configuration replaced last</translation>
    </message>
    <message>
        <source>Отчёт о конфигурации...</source>
        <translation>Configuration report...</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию как документ PDF или HTML</source>
        <translation>Save the configuration as a PDF or HTML document</translation>
    </message>
    <message>
        <source>О&amp;тчёт о конфигурации...</source>
        <translation>Configuration re&amp;port...</translation>
    </message>
    <message>
        <source>Отчёт о конфигурации</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Страница HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Программировать</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию в контроллер и перезапустить</source>
        <translation>Load the configuration into the controller and restart it</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Считать конфигурацию контроллера</source>
        <translation>Read the controller configuration</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Сравнить текущую конфигурацию с конфигурацией контроллера</source>
        <translation>Compare the current configuration with the controller configuration</translation>
    </message>
    <message>
        <source>Реконфигурировать</source>
        <translation>Reconfigure</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию в контроллер, без перезапуска</source>
        <translation>Load the configuration into the controller without a restart</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Перезапустить контроллер</source>
        <translation>Restart the controller</translation>
    </message>
    <message>
        <source>COM порт...</source>
        <translation>COM port...</translation>
    </message>
    <message>
        <source>Настройка COM порта</source>
        <translation>COM port settings</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Установить стандартную конфигурацию</source>
        <translation>Set s&amp;tandard configuration</translation>
    </message>
    <message>
        <source>&amp;Открыть файл конфигурации...</source>
        <translation>&amp;Open configuration file...</translation>
    </message>
    <message>
        <source>&amp;Сохранить текущую конфигурацию в файл...</source>
        <translation>&amp;Save configuration to file...</translation>
    </message>
    <message>
        <source>С&amp;равнить с файлом...</source>
        <translation>Co&amp;mpare with file...</translation>
    </message>
    <message>
        <source>&amp;Вернуть предыдущую конфигурацию</source>
        <translation>&amp;Restore previous configuration</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;COM порт...</source>
        <translation>&amp;COM port...</translation>
    </message>
    <message>
        <source>&amp;Контроллер</source>
        <translation>&amp;Controller</translation>
    </message>
    <message>
        <source>&amp;Программировать</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Считать конфигурацию</source>
        <translation>&amp;Read configuration</translation>
    </message>
    <message>
        <source>Срав&amp;нить конфигурацию</source>
        <translation>Co&amp;mpare configuration</translation>
    </message>
    <message>
        <source>Считать &amp;IMEI контроллера в буфер обмена</source>
        <translation>Copy controller &amp;IMEI to clipboard</translation>
    </message>
    <message>
        <source>Ре&amp;конфигурировать</source>
        <translation>R&amp;econfigure</translation>
    </message>
    <message>
        <source>Пере&amp;запустить (Системный сброс)</source>
        <translation>Res&amp;tart (system reset)</translation>
    </message>
    <message>
        <source>&amp;Восстановить заводскую конфигурацию</source>
        <translation>Restore &amp;factory configuration</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Файлы конфигурации (*.cnt)</source>
        <translation>Configuration files (*.cnt)</translation>
    </message>
    <message>
        <source>Конфигуратор GSM контроллера RZN460</source>
        <translation>GSM controller configurator RZN460</translation>
    </message>
    <message>
        <source>Сравнение с файлом</source>
        <translation>Comparison with a file</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Выбор COM порта</source>
        <translation>Select COM port</translation>
    </message>
    <message>
        <source>Не возможно открыть указанный COM порт, возможно он занят другим приложением.</source>
        <translation>Cannot open the selected COM port.</translation>
    </message>
    <message>
        <source>Устройство: %1
Описание: %2
Производитель: %3
Серийный номер: %4</source>
        <translation>Device: %1
Description: %2
Manufacturer: %3
Serial number: %4</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Калибровка входа</source>
        <translation>Input calibration</translation>
    </message>
    <message>
        <source>Введите желаемое значение </source>
        <translation>Enter the wanted value </translation>
    </message>
</context>
<context>
    <name>FactoryResetDialog</name>
    <message>
        <source>Сброс конфигурации</source>
        <translation>Configuration reset</translation>
    </message>
    <message>
        <source>Через указанное время будет произведен сброс параметров конфигурации к заводским, пароль защиты конфигурации будет сброшен. Не отключайте контроллер от PC, связь не должна прерываться, иначе процедуру сброса придется повторить сначала.</source>
        <translation>When the time is up, the configuration is reset to its factory values and the configuration protection password is cleared. Do not disconnect the controller from the PC: the link must not be broken, or the reset has to be started again.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Сек.</source>
        <translation> Sec.</translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Различия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Различий нет</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>Различающихся параметров: %1</source>
        <translation>Parameters that differ: %1</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MonitoringThread</name>
    <message>
        <source> не найден.</source>
        <translation> not found.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Отчёт о конфигурации</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>Показать в отчёте</source>
        <translation>Show in the report</translation>
    </message>
    <message>
        <source>&amp;Только отличия от стандартной конфигурации</source>
        <translation>&amp;Only what differs from the standard configuration</translation>
    </message>
    <message>
        <source>&amp;Все параметры</source>
        <translation>&amp;Everything</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Байты, которые не редактирует ни одна страница</source>
        <translation>Bytes no page edits</translation>
    </message>
    <message>
        <source>Границы тревожной зоны входов</source>
        <translation>Alarm zone boundaries of the inputs</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Повт.</source>
        <translation>Rep.</translation>
    </message>
    <message>
        <source>Ур.</source>
        <translation>Lvl.</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Файл конфигурации</source>
        <translation>Configuration file</translation>
    </message>
    <message>
        <source>(не сохранена в файле)</source>
        <translation>(not saved in a file)</translation>
    </message>
    <message>
        <source>Устройство</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Модификация</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Версия аппаратной части</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Версия микропрограммы</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Версия загрузчика</source>
        <translation>Loader version</translation>
    </message>
    <message>
        <source>IMEI</source>
        <translation>IMEI</translation>
    </message>
    <message>
        <source>Уникальный идентификатор</source>
        <translation>Unique identifier</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Отчёт о конфигурации</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>Показаны все параметры; отличающиеся от стандартной конфигурации выделены.</source>
        <translation>Every parameter is shown; those that differ from the standard configuration are in bold.</translation>
    </message>
    <message>
        <source>Показаны только параметры, отличающиеся от стандартной конфигурации.</source>
        <translation>Only the parameters that differ from the standard configuration are shown.</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Стандартное значение</source>
        <translation>Standard value</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Отличия от стандартной конфигурации</source>
        <translation>Differences from the standard configuration</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Отличающихся значений</source>
        <translation>Values that differ</translation>
    </message>
    <message>
        <source>Эти значения не сохраняются в файле конфигурации.</source>
        <translation>These values are not kept in the configuration file.</translation>
    </message>
    <message>
        <source>Конфигурация совпадает со стандартной.</source>
        <translation>The configuration is the standard one.</translation>
    </message>
    <message>
        <source>Отличающихся значений: %1, на страницах: %2.</source>
        <translation>Values that differ: %1, on %2 pages.</translation>
    </message>
</context>
<context>
    <name>clocktime</name>
    <message>
        <source>Не верно установлено число</source>
        <translation>The day is wrong</translation>
    </message>
    <message>
        <source>Не верно установлен месяц</source>
        <translation>The month is wrong</translation>
    </message>
    <message>
        <source>Не верно установлен год</source>
        <translation>The year is wrong</translation>
    </message>
    <message>
        <source>Не верно установлены часы</source>
        <translation>The hours are wrong</translation>
    </message>
    <message>
        <source>Не верно установлены минуты</source>
        <translation>The minutes are wrong</translation>
    </message>
    <message>
        <source>Не верно установлены секунды</source>
        <translation>The seconds are wrong</translation>
    </message>
    <message>
        <source>Установка времени и даты</source>
        <translation>Setting the time and date</translation>
    </message>
    <message>
        <source>Время не введено. Введите дату и время в поле &quot;По часам контроллера&quot;, затем нажмите &quot;Установить&quot;.</source>
        <translation>No time was entered. Enter the date and time in the &quot;Controller clock&quot; field, then press &quot;Set&quot;.</translation>
    </message>
</context>
<context>
    <name>inputrules</name>
    <message>
        <source>Значение &quot;%1&quot; не может быть сохранено: допустимы числа от -%2 до %2.</source>
        <translation>The value &quot;%1&quot; cannot be stored: numbers from -%2 to %2 are allowed.</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Программа уже запущена</source>
        <translation>The program is already running</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <source>GSM контроллер </source>
        <translation>GSM controller </translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Невозможно открыть файл</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Неизвестный формат файла</source>
        <translation>Unknown file format</translation>
    </message>
    <message>
        <source>Несоответствие версий! Файл не может быть использован для конфигурирования этого устройства.</source>
        <translation>Version mismatch! The file cannot be used to configure this device.</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл</source>
        <translation>Cannot save the file</translation>
    </message>
    <message>
        <source>, другой</source>
        <translation>, other</translation>
    </message>
    <message>
        <source>Формат конфигурации</source>
        <translation>Configuration format</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Автоматический переход на летнее время и обратно</source>
        <translation>Switch to daylight saving time and back automatically</translation>
    </message>
    <message>
        <source>Состав информационного сообщения</source>
        <translation>Information message content</translation>
    </message>
    <message>
        <source>Не используется, записывается как 0</source>
        <translation>Not used, written as 0</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Задача включена</source>
        <translation>Task enabled</translation>
    </message>
    <message>
        <source>Не используются, записываются как 0</source>
        <translation>Not used, written as 0</translation>
    </message>
    <message>
        <source>Дни недели</source>
        <translation>Days of the week</translation>
    </message>
    <message>
        <source>Время (часы)</source>
        <translation>Time (hours)</translation>
    </message>
    <message>
        <source>Время (минуты)</source>
        <translation>Time (minutes)</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Инфо</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Действие (вид)</source>
        <translation>Action (kind)</translation>
    </message>
    <message>
        <source>Действие: периметр, реле / выход или профиль</source>
        <translation>Action: perimeter, relay / output or profile</translation>
    </message>
    <message>
        <source>Доп. параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Общие параметры соединений</source>
        <translation>Connections - common</translation>
    </message>
    <message>
        <source>Контроль баланса</source>
        <translation>Balance check</translation>
    </message>
    <message>
        <source>Соединение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Общие параметры GPRS</source>
        <translation>GPRS - common</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Пауза между окончанием одного соединения и началом нового, Сек.</source>
        <translation>Pause between the end of one connection and the start of the next, Sec.</translation>
    </message>
    <message>
        <source>Всегда подтверждать выполнение SMS команды</source>
        <translation>Always confirm execution of SMS commands</translation>
    </message>
    <message>
        <source>SMS управление только с телефонов из списка</source>
        <translation>SMS control only from listed phones</translation>
    </message>
    <message>
        <source>DTMF управление только с телефонов из списка</source>
        <translation>DTMF control only from listed phones</translation>
    </message>
    <message>
        <source>Принцип чередования соединений при голосовом оповещении</source>
        <translation>Rotation of connections for voice notification</translation>
    </message>
    <message>
        <source>SMS команды полученные позднее указанного времени, с момента отправки, не выполнять</source>
        <translation>Do not execute SMS commands received later than this time after sending</translation>
    </message>
    <message>
        <source>Тип модемного соединения для исходящих вызовов</source>
        <translation>Modem connection type for outgoing calls</translation>
    </message>
    <message>
        <source>Адрес устройства в сети Modbus</source>
        <translation>Device address on the Modbus network</translation>
    </message>
    <message>
        <source>Административный пароль и пароль защиты конфигурации</source>
        <translation>Administrative password and configuration protection password</translation>
    </message>
    <message>
        <source>PIN код</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Пароль доступа для DTMF управления</source>
        <translation>Access password for DTMF control</translation>
    </message>
    <message>
        <source>Пароль доступа для SMS управления</source>
        <translation>Access password for SMS control</translation>
    </message>
    <message>
        <source>Номер телефона SMS центра</source>
        <translation>SMS centre phone number</translation>
    </message>
    <message>
        <source>USSD команда запроса</source>
        <translation>USSD request command</translation>
    </message>
    <message>
        <source>Ключевое слово для идентификации сообщения о балансе</source>
        <translation>Keyword identifying the balance message</translation>
    </message>
    <message>
        <source>Формировать оповещение при значении равном или меньше (0 - 65535)</source>
        <translation>Notify when the balance is equal to or below (0 - 65535)</translation>
    </message>
    <message>
        <source>Период запроса информации о балансе в часах (0 - 255)</source>
        <translation>Balance request period in hours (0 - 255)</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Приоритет транспорта</source>
        <translation>Transport priority</translation>
    </message>
    <message>
        <source>принадлежит группе</source>
        <translation>belongs to group</translation>
    </message>
    <message>
        <source>Голосовое: снять данные с передачи, если не переданны за</source>
        <translation>Voice: drop data not sent within</translation>
    </message>
    <message>
        <source>Реакция на входящий вызов</source>
        <translation>Incoming call reaction</translation>
    </message>
    <message>
        <source>Воздействие на реле/выходы при входящем вызове: реле/выход</source>
        <translation>Relays/outputs on an incoming call: relay/output</translation>
    </message>
    <message>
        <source>Воздействие на реле/выходы при входящем вызове: действие</source>
        <translation>Relays/outputs on an incoming call: action</translation>
    </message>
    <message>
        <source>Отбой вызова, без соединения, считать успешной доставкой</source>
        <translation>A hang-up without connection counts as delivered</translation>
    </message>
    <message>
        <source>Голосовое оповещение: разрешено</source>
        <translation>Voice notification: enabled</translation>
    </message>
    <message>
        <source>Продолжительность исходящего голосового соединения</source>
        <translation>Outgoing voice connection duration</translation>
    </message>
    <message>
        <source>Тип соединения</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Голосовое: передавать сообщения от входов</source>
        <translation>Voice: send messages from inputs</translation>
    </message>
    <message>
        <source>Голосовое: ОХРАНА периметра</source>
        <translation>Voice: perimeter ARMED</translation>
    </message>
    <message>
        <source>Голосовое: НАБЛЮДЕНИЕ периметра</source>
        <translation>Voice: perimeter DISARMED</translation>
    </message>
    <message>
        <source>Голосовое: ЗАЩИТА</source>
        <translation>Voice: PROTECT</translation>
    </message>
    <message>
        <source>Голосовое: Системные события</source>
        <translation>Voice: system events</translation>
    </message>
    <message>
        <source>Голосовое: Тестовое / инфо. сообщения</source>
        <translation>Voice: test / info messages</translation>
    </message>
    <message>
        <source>Голосовое: GPS</source>
        <translation>Voice: GPS</translation>
    </message>
    <message>
        <source>SMS: снять данные с передачи, если не переданны за</source>
        <translation>SMS: drop data not sent within</translation>
    </message>
    <message>
        <source>Протокол обмена</source>
        <translation>Exchange protocol</translation>
    </message>
    <message>
        <source>В сообщении передавать</source>
        <translation>Messages carry</translation>
    </message>
    <message>
        <source>Контроль ошибок управляющих сообщений</source>
        <translation>Check control messages for errors</translation>
    </message>
    <message>
        <source>SMS: разрешено</source>
        <translation>SMS: enabled</translation>
    </message>
    <message>
        <source>Режим управления подчиненным контроллером</source>
        <translation>Slave controller control mode</translation>
    </message>
    <message>
        <source>SMS: передавать сообщения от входов</source>
        <translation>SMS: send messages from inputs</translation>
    </message>
    <message>
        <source>SMS: ОХРАНА периметра</source>
        <translation>SMS: perimeter ARMED</translation>
    </message>
    <message>
        <source>SMS: НАБЛЮДЕНИЕ периметра</source>
        <translation>SMS: perimeter DISARMED</translation>
    </message>
    <message>
        <source>SMS: ЗАЩИТА</source>
        <translation>SMS: PROTECT</translation>
    </message>
    <message>
        <source>SMS: Системные события</source>
        <translation>SMS: system events</translation>
    </message>
    <message>
        <source>SMS: Тестовое / инфо. сообщения</source>
        <translation>SMS: test / info messages</translation>
    </message>
    <message>
        <source>SMS: Профиль</source>
        <translation>SMS: profile</translation>
    </message>
    <message>
        <source>Имя APN</source>
        <translation>APN name</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Адрес первичного DNS сервера</source>
        <translation>Primary DNS server address</translation>
    </message>
    <message>
        <source>Адрес вторичного DNS сервера</source>
        <translation>Secondary DNS server address</translation>
    </message>
    <message>
        <source>GPRS: передавать сообщения от входов</source>
        <translation>GPRS: send messages from inputs</translation>
    </message>
    <message>
        <source>GPRS: ОХРАНА периметра</source>
        <translation>GPRS: perimeter ARMED</translation>
    </message>
    <message>
        <source>GPRS: НАБЛЮДЕНИЕ периметра</source>
        <translation>GPRS: perimeter DISARMED</translation>
    </message>
    <message>
        <source>GPRS: ЗАЩИТА</source>
        <translation>GPRS: PROTECT</translation>
    </message>
    <message>
        <source>GPRS: Системные события</source>
        <translation>GPRS: system events</translation>
    </message>
    <message>
        <source>GPRS: Тестовое / инфо. сообщения</source>
        <translation>GPRS: test / info messages</translation>
    </message>
    <message>
        <source>GPRS: Профиль</source>
        <translation>GPRS: profile</translation>
    </message>
    <message>
        <source>Стратегия подключения к серверу (255 - всегда, 0 - по событию, иначе период в 5 Мин.)</source>
        <translation>Server connection strategy (255 - always, 0 - on an event, otherwise the period in 5 Min.)</translation>
    </message>
    <message>
        <source>Количество попыток подключения</source>
        <translation>Connection attempts</translation>
    </message>
    <message>
        <source>Период PINGа, [1:30] Мин.</source>
        <translation>PING period, [1:30] Min.</translation>
    </message>
    <message>
        <source>При недоступности сервера, прекратить попытки подключения на время (в 5 Мин.)</source>
        <translation>When the server cannot be reached, stop connection attempts for (in 5 Min.)</translation>
    </message>
    <message>
        <source>Длительность соединения, [0:30] Мин.</source>
        <translation>Connection duration, [0:30] Min.</translation>
    </message>
    <message>
        <source>Тип адреса</source>
        <translation>Address type</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Разрешен</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>GPRS: снять данные с передачи, если не переданны за</source>
        <translation>GPRS: drop data not sent within</translation>
    </message>
    <message>
        <source>Системные параметры</source>
        <translation>System parameters</translation>
    </message>
    <message>
        <source>Калибровочное значение хода часов: каждые N секунд (младшие 16 бит)</source>
        <translation>Clock rate calibration: every N seconds (low 16 bits)</translation>
    </message>
    <message>
        <source>Калибровочное значение хода часов: бит 16</source>
        <translation>Clock rate calibration: bit 16</translation>
    </message>
    <message>
        <source>Калибровочное значение хода часов</source>
        <translation>Clock rate calibration</translation>
    </message>
    <message>
        <source>Тип резервной батареи</source>
        <translation>Backup battery type</translation>
    </message>
    <message>
        <source>Разрешено входить в режим обновления микропрограммы GSM модуля</source>
        <translation>Allow entering the GSM module firmware update mode</translation>
    </message>
    <message>
        <source>Не проверять CRC при считывании ключей TouchMemory</source>
        <translation>Do not check the CRC when reading TouchMemory keys</translation>
    </message>
    <message>
        <source>Входы - общие параметры</source>
        <translation>Inputs - common</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Порт питания датчиков (10VS)</source>
        <translation>Sensor power port (10VS)</translation>
    </message>
    <message>
        <source>Время снятия питания в случае формирования тревоги от любого ассоциированного входа</source>
        <translation>Power off time after an alarm from any associated input</translation>
    </message>
    <message>
        <source>Время восстановления опроса входов после подачи питания</source>
        <translation>Input polling resumes after power-up in</translation>
    </message>
    <message>
        <source>Задержка опроса входов при включении или при выходе из режима пониженного потребления</source>
        <translation>Input polling delay at power-up or when leaving low-power mode</translation>
    </message>
    <message>
        <source>Название входа</source>
        <translation>Input name</translation>
    </message>
    <message>
        <source>Название активного состояния входа</source>
        <translation>Active state name</translation>
    </message>
    <message>
        <source>Название пассивного состояния входа</source>
        <translation>Passive state name</translation>
    </message>
    <message>
        <source>Время усреднения входного сгнала</source>
        <translation>Input signal averaging time</translation>
    </message>
    <message>
        <source>Активный входной уровень</source>
        <translation>Active input level</translation>
    </message>
    <message>
        <source>Всегда контролировать этот вход (24 часа в сутки)</source>
        <translation>Always watch this input (24 hours a day)</translation>
    </message>
    <message>
        <source>Время восстановления опроса входа  после возникновения тревожного события, Мин</source>
        <translation>Input polling resumes after an alarm in, min</translation>
    </message>
    <message>
        <source>Мин</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Задержка формирования тревожного события и управления реле при активизации входа</source>
        <translation>Delay of the alarm and relay control after activation</translation>
    </message>
    <message>
        <source>Все реле/выходы управляются</source>
        <translation>All relays/outputs are driven</translation>
    </message>
    <message>
        <source>Тип входа</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>Связанные с периметром входы</source>
        <translation>Inputs linked to the perimeter</translation>
    </message>
    <message>
        <source>Нижняя граница</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>Верхняя граница</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>минимум</source>
        <translation>at least</translation>
    </message>
    <message>
        <source>Не переходить в режим Охрана при активном состоянии входа</source>
        <translation>Do not arm while the input is active</translation>
    </message>
    <message>
        <source>Установить голосовое соединение для связи через внешнее переговорное устройство, по номеру</source>
        <translation>Make a voice call for an external intercom, to number</translation>
    </message>
    <message>
        <source>Источник питания датчиков поключенных к этому входу</source>
        <translation>Power source of the sensors on this input</translation>
    </message>
    <message>
        <source>В одной охранной сессии формировать тревожные события</source>
        <translation>Alarms in one armed session</translation>
    </message>
    <message>
        <source>Смена режима при переходе в акт. сост.</source>
        <translation>Mode change to active state</translation>
    </message>
    <message>
        <source>Смена режима при переходе в пасс. сост.</source>
        <translation>Mode change to passive state</translation>
    </message>
    <message>
        <source>активизации за время</source>
        <translation>activations within</translation>
    </message>
    <message>
        <source>Отправить GPS информацию</source>
        <translation>Send GPS information</translation>
    </message>
    <message>
        <source>Минимальное значение</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Максимальное значение</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>При переходе в акт. сост.</source>
        <translation>To active state</translation>
    </message>
    <message>
        <source>При переходе в пасс. сост.</source>
        <translation>To passive state</translation>
    </message>
    <message>
        <source>Реле/выход</source>
        <translation>Relay/output</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Название активного состояния</source>
        <translation>Active state name</translation>
    </message>
    <message>
        <source>Название неактивного состояния</source>
        <translation>Inactive state name</translation>
    </message>
    <message>
        <source>Тип коммутации для дистанционного управления (DTMF, SMS, DATA)</source>
        <translation>Switching type for remote control (DTMF, SMS, DATA)</translation>
    </message>
    <message>
        <source>Разрешено</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Инверсия выхода</source>
        <translation>Invert output</translation>
    </message>
    <message>
        <source>Разрешено управлять дистанционно (DTMF, SMS, DATA)</source>
        <translation>Remote control allowed (DTMF, SMS, DATA)</translation>
    </message>
    <message>
        <source>Периметр</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Режим периметра на выходе</source>
        <translation>Perimeter mode on the output</translation>
    </message>
    <message>
        <source>Ключ TOUCH</source>
        <translation>TOUCH key</translation>
    </message>
    <message>
        <source>Название периметра</source>
        <translation>Perimeter name</translation>
    </message>
    <message>
        <source>Задержка перехода в режим ОХРАНА</source>
        <translation>ARM delay</translation>
    </message>
    <message>
        <source>Сек.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Режим входа [Arm In]</source>
        <translation>Arm In input mode</translation>
    </message>
    <message>
        <source>Переход в режим ОХРАНА</source>
        <translation>Switch to ARMED</translation>
    </message>
    <message>
        <source>Переход в НАБЛЮДЕНИЕ</source>
        <translation>Switch to DISARMED</translation>
    </message>
    <message>
        <source>Начат обратный отсчет</source>
        <translation>Countdown started</translation>
    </message>
    <message>
        <source>Профиль при переходе в режим ОХРАНА</source>
        <translation>Profile on switching to ARMED</translation>
    </message>
    <message>
        <source>Профиль при переходе в НАБЛЮДЕНИЕ</source>
        <translation>Profile on switching to DISARMED</translation>
    </message>
    <message>
        <source>Профиль при начале обратного отсчета</source>
        <translation>Profile at the countdown start</translation>
    </message>
    <message>
        <source>Не используется, записывается 0</source>
        <translation>Not used, written as 0</translation>
    </message>
    <message>
        <source>Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе</source>
        <translation>Show the mode (ARMED/DISARMED) on output</translation>
    </message>
    <message>
        <source>Код ключа TOUCH</source>
        <translation>TOUCH key code</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Проф.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Основное питание</source>
        <translation>Main power</translation>
    </message>
    <message>
        <source>Время усреднения сигнала</source>
        <translation>Signal averaging time</translation>
    </message>
    <message>
        <source>Формировать сообщение при отключении</source>
        <translation>Report power loss</translation>
    </message>
    <message>
        <source>Формировать сообщения не чаще</source>
        <translation>Report at most every</translation>
    </message>
    <message>
        <source>Формировать сообщение при восстановлении</source>
        <translation>Report power recovery</translation>
    </message>
    <message>
        <source>Отправить GPS информацию при изменении питания</source>
        <translation>Send GPS information when the power changes</translation>
    </message>
    <message>
        <source>При падении питания</source>
        <translation>On power loss</translation>
    </message>
    <message>
        <source>При восстановлении питания</source>
        <translation>On power recovery</translation>
    </message>
    <message>
        <source>Батарея</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Вторая граница разряда</source>
        <translation>Second discharge limit</translation>
    </message>
    <message>
        <source>Формировать сообщение при разряде до второй границы</source>
        <translation>Report discharge to the second limit</translation>
    </message>
    <message>
        <source>Первая граница разряда</source>
        <translation>First discharge limit</translation>
    </message>
    <message>
        <source>Формировать сообщение при разряде до первой границы</source>
        <translation>Report discharge to the first limit</translation>
    </message>
    <message>
        <source>Отправить GPS информацию при разряде батареи</source>
        <translation>Send GPS information on battery discharge</translation>
    </message>
    <message>
        <source>При разряде до 2-й границы</source>
        <translation>At the 2nd limit</translation>
    </message>
    <message>
        <source>При разряде до 1-й границы</source>
        <translation>At the 1st limit</translation>
    </message>
    <message>
        <source>Индикация</source>
        <translation>Indication</translation>
    </message>
    <message>
        <source>Показывать прошедшую активность входов вспышками</source>
        <translation>Show past input activity by flashes</translation>
    </message>
    <message>
        <source>Выключить индикаторы In1-In8 при закрытом корпусе</source>
        <translation>Turn off indicators In1-In8 while the case is closed</translation>
    </message>
    <message>
        <source>Показывать активность входов на ArmOut в реж. ОХРАНА</source>
        <translation>Show input activity on ArmOut in ARMED mode</translation>
    </message>
    <message>
        <source>Температура системной платы</source>
        <translation>System board temperature</translation>
    </message>
    <message>
        <source>Оповещать о выходе температуры за указанные пределы</source>
        <translation>Report temperature outside the limits</translation>
    </message>
    <message>
        <source>Нижняя граница оповещения</source>
        <translation>Lower notification limit</translation>
    </message>
    <message>
        <source>Верхняя граница оповещения</source>
        <translation>Upper notification limit</translation>
    </message>
    <message>
        <source>При падении ниже</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>При превышении</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>Датчик вскрытия корпуса</source>
        <translation>Case tamper sensor</translation>
    </message>
    <message>
        <source>Оповещать о вскрытии корпуса устройства</source>
        <translation>Report opening of the device case</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>При вскрытии устройства</source>
        <translation>On opening</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Название профиля</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Границы тревожной зоны входа в профиле</source>
        <translation>Input alarm zone limits in the profile</translation>
    </message>
    <message>
        <source>Воздействие на реле / выходы</source>
        <translation>Relays / outputs</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Количество повторений</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Время импульса, шаг 100 мС (бит 15: уровень)</source>
        <translation>Pulse time, step 100 ms (bit 15: level)</translation>
    </message>
    <message>
        <source>Реле 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Реле 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation>Output 5</translation>
    </message>
    <message>
        <source>Нет реакции</source>
        <translation>No reaction</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>сценарий </source>
        <translation>Scenario </translation>
    </message>
    <message>
        <source>нет реакции</source>
        <translation>no reaction</translation>
    </message>
    <message>
        <source>включить</source>
        <translation>switch on</translation>
    </message>
    <message>
        <source>выключить</source>
        <translation>switch off</translation>
    </message>
    <message>
        <source>Вх. </source>
        <translation>In </translation>
    </message>
    <message>
        <source>ОХРАНА </source>
        <translation>ARMED </translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ </source>
        <translation>DISARMED </translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source> Киев, Харьков</source>
        <translation> Kyiv, Kharkiv</translation>
    </message>
    <message>
        <source> Москва, Санкт-Петербург, Тула</source>
        <translation> Moscow, St. Petersburg, Tula</translation>
    </message>
    <message>
        <source> Ижевск, Самара</source>
        <translation> Izhevsk, Samara</translation>
    </message>
    <message>
        <source> Екатеринбург</source>
        <translation> Yekaterinburg</translation>
    </message>
    <message>
        <source> Омск, Новосибирск, Алма-Ата</source>
        <translation> Omsk, Novosibirsk, Almaty</translation>
    </message>
    <message>
        <source> Красноярск</source>
        <translation> Krasnoyarsk</translation>
    </message>
    <message>
        <source> Иркутск</source>
        <translation> Irkutsk</translation>
    </message>
    <message>
        <source> Якутск</source>
        <translation> Yakutsk</translation>
    </message>
    <message>
        <source> Владивосток</source>
        <translation> Vladivostok</translation>
    </message>
    <message>
        <source>(GMT) Время по Гринвичу: Дублин, Лондон</source>
        <translation>(GMT) Greenwich Mean Time: Dublin, London</translation>
    </message>
    <message>
        <source>Р1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>Р2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>Вых.1</source>
        <translation>O1</translation>
    </message>
    <message>
        <source>Вых.2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>Вых.3</source>
        <translation>O3</translation>
    </message>
    <message>
        <source>Вых.4</source>
        <translation>O4</translation>
    </message>
    <message>
        <source>Вых.5</source>
        <translation>O5</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Нет действия</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Перейти в реж. Охрана</source>
        <translation>Switch to ARMED mode</translation>
    </message>
    <message>
        <source>Перейти в реж. Наблюдение</source>
        <translation>Switch to DISARMED mode</translation>
    </message>
    <message>
        <source>Управление Реле 1</source>
        <translation>Control Relay 1</translation>
    </message>
    <message>
        <source>Управление Реле 2</source>
        <translation>Control Relay 2</translation>
    </message>
    <message>
        <source>Управление Выходом 1</source>
        <translation>Control Output 1</translation>
    </message>
    <message>
        <source>Управление Выходом 2</source>
        <translation>Control Output 2</translation>
    </message>
    <message>
        <source>Управление Выходом 3</source>
        <translation>Control Output 3</translation>
    </message>
    <message>
        <source>Управление Выходом 4</source>
        <translation>Control Output 4</translation>
    </message>
    <message>
        <source>Управление Выходом 5</source>
        <translation>Control Output 5</translation>
    </message>
    <message>
        <source>Применить профиль </source>
        <translation>Apply profile </translation>
    </message>
    <message>
        <source>Периметр 1</source>
        <translation>Perimeter 1</translation>
    </message>
    <message>
        <source>Периметр 2</source>
        <translation>Perimeter 2</translation>
    </message>
    <message>
        <source>Периметр 3</source>
        <translation>Perimeter 3</translation>
    </message>
    <message>
        <source>Периметр 4</source>
        <translation>Perimeter 4</translation>
    </message>
    <message>
        <source>Периметр 1 и 2</source>
        <translation>Perimeters 1 and 2</translation>
    </message>
    <message>
        <source>Периметр 3 и 4</source>
        <translation>Perimeters 3 and 4</translation>
    </message>
    <message>
        <source>Все периметры</source>
        <translation>All perimeters</translation>
    </message>
    <message>
        <source>Чередование от 1 до 8 по кольцу, без приоритета.</source>
        <translation>Round robin from 1 to 8, no priority.</translation>
    </message>
    <message>
        <source>Приоритет у соединения с меньшим номером.</source>
        <translation>Priority to the connection with the lower number.</translation>
    </message>
    <message>
        <source>Приоритет у текущего соединения, до полной передачи.</source>
        <translation>Priority to the current connection until fully delivered.</translation>
    </message>
    <message>
        <source>Приоритет у текущего соединения, до первой неудачи.</source>
        <translation>Priority to the current connection until the first failure.</translation>
    </message>
    <message>
        <source>Голосовое и SMS оповещения равнозначны</source>
        <translation>Voice and SMS notifications are equal</translation>
    </message>
    <message>
        <source>Посылать SMS только если не доставлено голосовое оповещ.</source>
        <translation>Send SMS only if the voice notification failed</translation>
    </message>
    <message>
        <source>Голосовое оповещение только если не отправлено SMS</source>
        <translation>Voice notification only if the SMS was not sent</translation>
    </message>
    <message>
        <source>Принять и перейти в голосовое меню, с паролем (DTMF управление)</source>
        <translation>Answer, go to the voice menu, with password (DTMF control)</translation>
    </message>
    <message>
        <source>Принять и перейти в голосовое меню, без пароля (DTMF управление)</source>
        <translation>Answer, go to the voice menu, no password (DTMF control)</translation>
    </message>
    <message>
        <source>Отбить (DTMF управление невозможно)</source>
        <translation>Reject (no DTMF control)</translation>
    </message>
    <message>
        <source>По длине сообщения</source>
        <translation>By message length</translation>
    </message>
    <message>
        <source>Задается DTMF упр.</source>
        <translation>Set by DTMF control</translation>
    </message>
    <message>
        <source>Голосовое</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Голосовое KX</source>
        <translation>Voice KX</translation>
    </message>
    <message>
        <source>Английский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Код ключа TouchMem</source>
        <translation>TouchMem key code</translation>
    </message>
    <message>
        <source>Всегда подключен к серверу</source>
        <translation>Always connected to the server</translation>
    </message>
    <message>
        <source>Подключаться периодически или по событию</source>
        <translation>Connect periodically or on an event</translation>
    </message>
    <message>
        <source>Подключаться по событию</source>
        <translation>Connect on an event</translation>
    </message>
    <message>
        <source> Мин.</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>IP адрес</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Доменное имя (требуется DNS)</source>
        <translation>Domain name (needs DNS)</translation>
    </message>
    <message>
        <source>добавить 1 секунду</source>
        <translation>add 1 second</translation>
    </message>
    <message>
        <source>вычесть 1 секунду</source>
        <translation>subtract 1 second</translation>
    </message>
    <message>
        <source>Литий-фосфатная LiFePO4 - (12В; 1,3 А/ч)</source>
        <translation>Lithium iron phosphate LiFePO4 - (12V; 1.3 Ah)</translation>
    </message>
    <message>
        <source>Свинцово-кислотная Pb (12В; от 3,5 А/ч)</source>
        <translation>Lead-acid Pb (12V; from 3.5 Ah)</translation>
    </message>
    <message>
        <source>Зависит от режима (Охрана - включен, Наблюдение - выключен)</source>
        <translation>Depends on the mode (ARMED - on, DISARMED - off)</translation>
    </message>
    <message>
        <source>Питание всегда подано</source>
        <translation>Power always on</translation>
    </message>
    <message>
        <source>Низкий (Uвх. &lt;= Нижн. гр.) или высокий (Uвх. &gt;= Верхн. гр.)</source>
        <translation>Low (Uin &lt;= Low lim.) or high (Uin &gt;= High lim.)</translation>
    </message>
    <message>
        <source>Низкий (Uвх. &lt;= Нижн. гр.)</source>
        <translation>Low (Uin &lt;= Low lim.)</translation>
    </message>
    <message>
        <source>Свободный (Нижн. гр. &lt;= Uвх. &lt;= Верхн. гр.)</source>
        <translation>Free (Low lim. &lt;= Uin &lt;= High lim.)</translation>
    </message>
    <message>
        <source>Высокий (Uвх. &gt;= Верхн. гр.)</source>
        <translation>High (Uin &gt;= High lim.)</translation>
    </message>
    <message>
        <source>Низкий гистерезисный (Uвх. &lt;= Нижн. гр.)</source>
        <translation>Low with hysteresis (Uin &lt;= Low lim.)</translation>
    </message>
    <message>
        <source>Высокий гистерезисный (Uвх. &gt;= Верхн. гр.)</source>
        <translation>High with hysteresis (Uin &gt;= High lim.)</translation>
    </message>
    <message>
        <source>напрямую, сигналом на входе</source>
        <translation>directly, by the input signal</translation>
    </message>
    <message>
        <source>тревожным событием, с учетом блокировки</source>
        <translation>by the alarm, with blocking</translation>
    </message>
    <message>
        <source>тревожным событием, без учета блокировки</source>
        <translation>by the alarm, without blocking</translation>
    </message>
    <message>
        <source>Запрещен</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Дискретный</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Аналоговый</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Термодатчик RTD-02</source>
        <translation>Temperature sensor RTD-02</translation>
    </message>
    <message>
        <source>Термодатчик RTD-03</source>
        <translation>Temperature sensor RTD-03</translation>
    </message>
    <message>
        <source>По шлейфу, со сбросом питания</source>
        <translation>Loop, with power reset</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>не более 1 раза</source>
        <translation>at most once</translation>
    </message>
    <message>
        <source>не более 3 раз</source>
        <translation>at most 3 times</translation>
    </message>
    <message>
        <source>не более 7 раз</source>
        <translation>at most 7 times</translation>
    </message>
    <message>
        <source>не менять</source>
        <translation>no change</translation>
    </message>
    <message>
        <source>ОХРАНА</source>
        <translation>ARMED</translation>
    </message>
    <message>
        <source>НАБЛЮДЕНИЕ</source>
        <translation>DISARMED</translation>
    </message>
    <message>
        <source>Противоположный</source>
        <translation>Opposite</translation>
    </message>
    <message>
        <source> Сек.</source>
        <translation> Sec.</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>Переход в режим ОХРАНА - импульс &gt; 3 Сек.; Переход в режим НАБЛЮДЕНИЕ - импульс &lt; 3 Сек.</source>
        <translation>ARMED mode - pulse &gt; 3 s; DISARMED mode - pulse &lt; 3 s</translation>
    </message>
    <message>
        <source>Переход в режим ОХРАНА - импульс &gt; 3 Сек.; Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory</source>
        <translation>ARMED mode - pulse &gt; 3 s; toggle ARMED/DISARMED - TouchMemory</translation>
    </message>
    <message>
        <source>Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory</source>
        <translation>Toggle ARMED/DISARMED - TouchMemory</translation>
    </message>
    <message>
        <source>Не применять профиль</source>
        <translation>Apply no profile</translation>
    </message>
    <message>
        <source>Показывать состояние входов 1-8 на индикаторах In1-In8</source>
        <translation>Show input states 1-8 on indicators In1-In8</translation>
    </message>
    <message>
        <source>Показывать уровень GSM сигнала на индикаторах In1-In8</source>
        <translation>Show GSM signal level on indicators In1-In8</translation>
    </message>
    <message>
        <source>Показывать состояние входов 9-16 на индикаторах In1-In8</source>
        <translation>Show input states 9-16 on indicators In1-In8</translation>
    </message>
    <message>
        <source>Установлена плата расширенной индикации</source>
        <translation>Extended indication board fitted</translation>
    </message>
    <message>
        <source>(нет элемента для </source>
        <translation>(no item for </translation>
    </message>
    <message>
        <source> (частично)</source>
        <translation> (partly)</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>(задан)</source>
        <translation>(set)</translation>
    </message>
    <message>
        <source>(хранится: </source>
        <translation>(stored: </translation>
    </message>
    <message>
        <source>Устройство %1 не поддерживается</source>
        <translation>Device %1 is not supported</translation>
    </message>
    <message>
        <source>Версия %1 не поддерживается</source>
        <translation>Version %1 is not supported</translation>
    </message>
    <message>
        <source>Проверка конфигурации</source>
        <translation>Configuration check</translation>
    </message>
    <message>
        <source>Контроллер аппаратной версии %1 не поддерживает функцию передачи данных CSD.
На вкладке &quot;Соединение %2&quot;, установите параметр &quot;Тип соединения&quot; в состояние отличное от &quot;Kolvex&quot;.</source>
        <translation>A controller of hardware version %1 does not support CSD data transfer.
On the page &quot;Connection %2&quot;, set &quot;Connection type&quot; to anything but &quot;Kolvex&quot;.</translation>
    </message>
    <message>
        <source>Невозможно открыть </source>
        <translation>Cannot open </translation>
    </message>
    <message>
        <source>Идентификация...</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>Передача данных в память контроллера...</source>
        <translation>Sending data to the controller memory...</translation>
    </message>
    <message>
        <source>Ошибка порта </source>
        <translation>Port error </translation>
    </message>
    <message>
        <source>Чтение данных из памяти контроллера...</source>
        <translation>Reading data from the controller memory...</translation>
    </message>
    <message>
        <source>Программирование завершено успешно</source>
        <translation>Programming completed successfully</translation>
    </message>
    <message>
        <source>Ошибка, найдены несоответствия в данных</source>
        <translation>Error, mismatches found in the data</translation>
    </message>
    <message>
        <source>Данные считаны</source>
        <translation>Data read</translation>
    </message>
    <message>
        <source>Данные в памяти контроллера аналогичны текущим</source>
        <translation>The controller memory holds the same data</translation>
    </message>
    <message>
        <source>Данные в памяти контроллера отличаются от текущих</source>
        <translation>The controller memory holds different data</translation>
    </message>
    <message>
        <source>Версия устройства считана</source>
        <translation>Device version read</translation>
    </message>
    <message>
        <source>Данные переданы</source>
        <translation>Data sent</translation>
    </message>
    <message>
        <source>Перезагрузка устройства инициированна</source>
        <translation>Device restart initiated</translation>
    </message>
    <message>
        <source>Нет корректного ответа от устройства</source>
        <translation>No correct reply from the device</translation>
    </message>
    <message>
        <source>Нет ответа от устройства</source>
        <translation>No reply from the device</translation>
    </message>
    <message>
        <source>Ошибка передачи данных, код 1</source>
        <translation>Data transfer error, code 1</translation>
    </message>
    <message>
        <source>Ошибка передачи данных, код 2</source>
        <translation>Data transfer error, code 2</translation>
    </message>
    <message>
        <source>Ошибка передачи данных, код 3</source>
        <translation>Data transfer error, code 3</translation>
    </message>
    <message>
        <source>Внутренняя ошибка взаимодействия с FLASH памятью</source>
        <translation>Internal FLASH memory access error</translation>
    </message>
    <message>
        <source>Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд управляющих команд не могут быть выполнены</source>
        <translation>Access denied without a password: read/write commands and some control commands cannot be executed</translation>
    </message>
    <message>
        <source>Ошибка идентификатора области FLASH памяти</source>
        <translation>FLASH memory area identifier error</translation>
    </message>
    <message>
        <source>Баланс лицевого счета: </source>
        <translation>Account balance: </translation>
    </message>
    <message>
        <source>
Аккумулятор подключен</source>
        <translation>
Battery connected</translation>
    </message>
    <message>
        <source>Тестирование АКБ,
подождите (не более 1 мин.)</source>
        <translation>Testing the battery,
please wait (at most 1 min.)</translation>
    </message>
    <message>
        <source>
Аккумулятор не подключен</source>
        <translation>
Battery not connected</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Текущее значение температуры не доступно</source>
        <translation>The current temperature is not available</translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Смена режима</source>
        <translation>Mode change</translation>
    </message>
    <message>
        <source>устройство или его версия не поддерживается</source>
        <translation>the device or its version is not supported</translation>
    </message>
    <message>
        <source>Контроллер не содержит достоверную конфигурацию.
Настройте параметры как необходимо и запрограммируйте конфигурацию.</source>
        <translation>The controller holds no valid configuration.
Set the parameters as needed and program the configuration.</translation>
    </message>
    <message>
        <source>Запись конфигурации в контроллер не завершена.
Контроллер может содержать частично записанную конфигурацию, которая вступит в силу при его перезапуске.
Запрограммируйте конфигурацию повторно.</source>
        <translation>Writing the configuration to the controller did not complete.
The controller may hold a partly written configuration, which takes effect when it restarts.
Program the configuration again.</translation>
    </message>
    <message>
        <source>Показывать состояние входов на индикаторах In1-In4</source>
        <translation>Show input states on indicators In1-In4</translation>
    </message>
    <message>
        <source>Показывать уровень GSM сигнала на индикаторах In1-In4</source>
        <translation>Show GSM signal level on indicators In1-In4</translation>
    </message>
    <message>
        <source>Показывать состояние выходов на индикаторах In1-In4</source>
        <translation>Show output states on indicators In1-In4</translation>
    </message>
    <message>
        <source>Показывать информацию попеременно</source>
        <translation>Show the information in turn</translation>
    </message>
    <message>
        <source> События воздействующие на это реле [Вкладка | Воздействие | Событие] </source>
        <translation> Events acting on this relay [Page | Action | Event] </translation>
    </message>
    <message>
        <source> События воздействующие на этот выход [Вкладка | Воздействие | Событие] </source>
        <translation> Events acting on this output [Page | Action | Event] </translation>
    </message>
    <message>
        <source>Инициализация модема</source>
        <translation>Modem initialisation</translation>
    </message>
    <message>
        <source>Сервисный режим, обновление микропрограммы GSM модуля</source>
        <translation>Service mode, GSM module firmware update</translation>
    </message>
    <message>
        <source>Основное питание отсутствует, регистрация в сети GSM невозможна</source>
        <translation>No main power, GSM registration impossible</translation>
    </message>
    <message>
        <source>SIM карта не установлена</source>
        <translation>SIM card not inserted</translation>
    </message>
    <message>
        <source>SIM карта неисправна или отсутствует</source>
        <translation>SIM card faulty or missing</translation>
    </message>
    <message>
        <source>Не верный PIN-код</source>
        <translation>Wrong PIN code</translation>
    </message>
    <message>
        <source>SIM карта заблокирована, требуется PUK-код</source>
        <translation>SIM card blocked, PUK code required</translation>
    </message>
    <message>
        <source>PIN-код принят</source>
        <translation>PIN code accepted</translation>
    </message>
    <message>
        <source>Зарегистрирован в домашней сети</source>
        <translation>Registered in the home network</translation>
    </message>
    <message>
        <source>Регистрация в процессе...</source>
        <translation>Registration in progress...</translation>
    </message>
    <message>
        <source>Зарегистрирован в роуменге</source>
        <translation>Registered in roaming</translation>
    </message>
    <message>
        <source>Неизвестное состояние GSM модуля</source>
        <translation>Unknown GSM module state</translation>
    </message>
    <message>
        <source>GSM контроллер RZN460-KL+T407</source>
        <translation>GSM controller RZN460-KL+T407</translation>
    </message>
    <message>
        <source>Соединение </source>
        <translation>Connection </translation>
    </message>
    <message>
        <source>Сервер </source>
        <translation>Server </translation>
    </message>
    <message>
        <source>Часы, планировщик задач</source>
        <translation>Clock, task scheduler</translation>
    </message>
    <message>
        <source>Питание, температура, индикация, контроль вскрытия</source>
        <translation>Power, temperature, indication, tamper</translation>
    </message>
    <message>
        <source>Периметр </source>
        <translation>Perimeter </translation>
    </message>
    <message>
        <source>Входы</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Вход </source>
        <translation>Input </translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Выход </source>
        <translation>Output </translation>
    </message>
    <message>
        <source>Сценарии управления</source>
        <translation>Control scenarios</translation>
    </message>
    <message>
        <source>Профили</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Профиль </source>
        <translation>Profile </translation>
    </message>
    <message>
        <source>Форма сигнала</source>
        <translation>Signal shape</translation>
    </message>
    <message>
        <source>Сценарий №</source>
        <translation>Scenario #</translation>
    </message>
    <message>
        <source>ЦИКЛ</source>
        <translation>LOOP</translation>
    </message>
    <message>
        <source>ВЫС</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>НИЗ</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>Выбор COM порта</source>
        <translation>Select COM port</translation>
    </message>
    <message>
        <source>Не возможно открыть указанный COM порт, возможно он занят другим приложением.</source>
        <translation>Cannot open the selected COM port.</translation>
    </message>
    <message>
        <source>для версий устройства</source>
        <translation>for device versions</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Вся память использована</source>
        <translation>All memory is in use</translation>
    </message>
    <message>
        <source>Ключ с кодом: </source>
        <translation>Key with code: </translation>
    </message>
    <message>
        <source>, уже внесен в таблицу</source>
        <translation>, is already in the table</translation>
    </message>
    <message>
        <source>Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе </source>
        <translation>Show the mode (ARMED/DISARMED) on output </translation>
    </message>
</context>
<context>
    <name>texts/profile</name>
    <message>
        <source>Н</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>В</source>
        <translation>Upper</translation>
    </message>
</context>
<context>
    <name>texts/touchKey</name>
    <message>
        <source>О</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>Disarm</translation>
    </message>
</context>
</TS>
