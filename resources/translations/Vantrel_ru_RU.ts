<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Выберите действие:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Показывать это окно при запуске</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 пункт</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 пункта</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 пункта</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1нед </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1сут </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1ч </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1мин </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1с </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1мс </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1мкс </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1нс </translation>
    </message>
    <message>
        <source>w </source>
        <translation>нед </translation>
    </message>
    <message>
        <source>d </source>
        <translation>сут </translation>
    </message>
    <message>
        <source>h </source>
        <translation>ч </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>мин </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1нс</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>short_femto</source>
        <translation>f</translation>
    </message>
    <message>
        <source>short_pico</source>
        <translation>p</translation>
    </message>
    <message>
        <source>short_nano</source>
        <translation>n</translation>
    </message>
    <message>
        <source>short_micro</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>short_mili</source>
        <translation>m</translation>
    </message>
    <message>
        <source>short_kilo</source>
        <translation>k</translation>
    </message>
    <message>
        <source>short_mega</source>
        <translation>M</translation>
    </message>
    <message>
        <source>short_giga</source>
        <translation>G</translation>
    </message>
    <message>
        <source>short_tera</source>
        <translation>T</translation>
    </message>
    <message>
        <source>short_peta</source>
        <translation>P</translation>
    </message>
    <message>
        <source>5TRANSLATE_micro_s</source>
        <translation>5мкс</translation>
    </message>
    <message>
        <source>10TRANSLATE_micro_s</source>
        <translation>10мкс</translation>
    </message>
    <message>
        <source>50TRANSLATE_micro_s</source>
        <translation>50мкс</translation>
    </message>
    <message>
        <source>100TRANSLATE_micro_s</source>
        <translation>100мкс</translation>
    </message>
    <message>
        <source>500TRANSLATE_micro_s</source>
        <translation>500мкс</translation>
    </message>
    <message>
        <source>dV/dt (%1/%2 for %3)</source>
        <translation>dV/dt (%1/%2 за %3)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Расчетное время регистрации:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Быстрые изменения напряжения</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Изменения формы кривой U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Скачки фазы U</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>Сигнальные напряжения (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Осциллограмма (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Переходный процесс (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Значение/длительность</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Временной график</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L2*</source>
        <translation>L2*</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L1-2*</source>
        <translation>L1-2*</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L2*-3</source>
        <translation>L2*-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>L1-PE</source>
        <translation>L1-PE</translation>
    </message>
    <message>
        <source>L2-PE</source>
        <translation>L2-PE</translation>
    </message>
    <message>
        <source>L2*-PE</source>
        <translation>L2*-PE</translation>
    </message>
    <message>
        <source>L3-PE</source>
        <translation>L3-PE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B*</source>
        <translation>B*</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>A-B</source>
        <translation>A-B</translation>
    </message>
    <message>
        <source>B-C</source>
        <translation>B-C</translation>
    </message>
    <message>
        <source>C-A</source>
        <translation>C-A</translation>
    </message>
    <message>
        <source>A-PE</source>
        <translation>A-PE</translation>
    </message>
    <message>
        <source>B-PE</source>
        <translation>B-PE</translation>
    </message>
    <message>
        <source>B*-PE</source>
        <translation>B*-PE</translation>
    </message>
    <message>
        <source>C-PE</source>
        <translation>C-PE</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>L+/L-</source>
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>ИТОГО</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Первичная</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Вторичная</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Напряжения и токи</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Мощности</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Мощности и гармоники</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Частота сети (синхронное подключение)</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; мин</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; макс</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; мин</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; макс</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; мин</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; макс</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; мин</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; макс</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; мин</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; макс</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; мин</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; макс</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; мин</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; макс</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; мин</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; макс</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; мин</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; макс</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; мин</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; макс</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; мин</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; макс</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; мин</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; мин</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; макс</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; мин</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; макс</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; мин</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; макс</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; мин</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; макс</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; мин</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; макс</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; мин</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; макс</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; мин</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; мин</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; мин</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; мин</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; мин</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; макс</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; мин</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; мин</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; макс</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; мин</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; мин</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; макс</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; мин</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; макс</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; мин</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; макс</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; мин</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; мин</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; макс</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; мин</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; макс</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; мин</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; макс</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; мин</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; макс</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; мин</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; макс</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; мин</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; макс</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; макс</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>K-фактор &gt; макс</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K-фактор &amp;gt; макс</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; макс</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; макс</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; макс</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; макс</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; макс</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; макс</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; макс</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; макс</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; макс</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; макс</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; макс</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>Изменение формы кривой U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Скачок фазы U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Провал U</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Перенапряжение U</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Прерывание U</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; макс</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; макс</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>неизвестно(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Немедленно – регистрация начинается сразу после нажатия кнопки START/STOP.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>По расписанию – после нажатия кнопки START/STOP анализатор
ожидает заданного времени для начала регистрации.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Немедленно</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>По расписанию</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Пусковой ток</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>Отчет о стоимости энергии</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Номер отчета:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Окончание:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Интервалов с расчетом:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Интервалов без данных:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Однозонный тариф (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Многозонный тариф (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Годовой тариф (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Энергия [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>График стоимости</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Оранжевый: пиковые часы; синий: внепиковые часы.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Отчет о стоимости энергии</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Номер отчета:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Окончание:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Интервалов с расчетом:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Интервалов без данных:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Однозонный тариф (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Многозонный тариф (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Годовой тариф (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Энергия [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Данные быстрого потока</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>Переполнение АЦП</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>повторная синхронизация времени</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>нет синхронизации GPS</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>нет синхронизации PLL</translation>
    </message>
    <message>
        <source>event</source>
        <translation>событие</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Анализатор:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Встроенное ПО:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Начало регистрации</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Окончание регистрации</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Число событий:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Настройки регистрации по умолчанию</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Настройки стандарта по умолчанию</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Настройки регистрации</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Стандарт по умолчанию</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 не является картой анализатора: ее файл идентификации (%4 байт) не соответствует файлам, которые записывает анализатор.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: %2 с серийным номером %3 не предлагается: %3 не является серийным номером этой модели (%4).</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: карта %2 с серийным номером %3 не предлагается: отсутствует ее файл %4.</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagDialogFactory</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> и </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>Настройки не сохранены! Подтвердите перезапись настроек.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>Настройки успешно считаны.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Подтвердите запись настроек в анализатор.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Запись новых настроек удалит все данные, зарегистрированные на карте памяти.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Подтвердите запись выбранных настроек в анализатор.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Запись новых выбранных настроек удалит с карты памяти данные выбранной конфигурации.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>Настройки успешно записаны.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>Ошибка записи настроек!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>Невозможно отправить настройки. Анализатор сейчас ведет регистрацию.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>Невозможно отправить настройки. Подключен неподходящий анализатор.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Недопустимое время планировщика.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>Настройки согласно стандарту изменят конфигурацию точки измерения.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>Вы действительно хотите восстановить &lt;b&gt;значения по умолчанию&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Невозможно прочитать пользовательские настройки по умолчанию!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>Файл настроек не найден.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>Вместо них загружены заводские настройки.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ошибка загрузки настроек!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Недопустимый файл</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ошибка чтения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>Выбранный файл не является допустимым файлом анализа.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Обнаружены недопустимые данные: ошибка диапазона анализа. Выполнить восстановление данных?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Невозможно восстановить данные!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>Выбрано более %1 значений. На графике будут показаны только первые %1 значений.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>Удалить данные после импорта?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Невозможно начать регистрацию!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>Для данной точки не осталось места на диске.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Доступен только режим онлайн.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>Время планировщика устарело.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>Соединение потеряно!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Ошибка установки параметров безопасности.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Настройки анализатора</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>Параметр успешно установлен.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>Невозможно отправить параметр. Анализатор сейчас ведет регистрацию.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Обнаружены данные с более поздним временем регистрации. Перевод времени назад запрещен. Чтобы установить более раннее время, сохраните зарегистрированные данные на диск и удалите данные с карты памяти.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>Невозможно выполнить импорт!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Неверный тип подключения.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещен</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>Выбрано более 12 столбцов. Отчет будет содержать только первые 12 столбцов.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Пользовательский отчет</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>Выбрано более 1 000 000 ячеек. Чтобы скопировать более 1 000 000 ячеек, сохраните отчет.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>Выбрано более 1 000 000 ячеек. Чтобы просмотреть более 1 000 000 ячеек, сохраните отчет.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>Ошибка создания отчета!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Недостаточно данных.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Отчет по стандарту</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>Создание отчета прервано!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>Фазы датчиков успешно установлены.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Фазы датчиков</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>Невозможно отправить фазы датчиков. Анализатор сейчас ведет регистрацию.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Данные успешно удалены.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Удалить данные</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>Карта успешно отформатирована.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>Невозможно удалить данные. Анализатор сейчас ведет регистрацию.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>Невозможно отформатировать карту. Анализатор сейчас ведет регистрацию.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>Подключен другой анализатор, а не тот, настройки которого редактируются.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Анализатор не подключен.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Импорт прерван!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ошибка импорта данных!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ошибка импорта!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Недопустимые данные</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Устаревшая версия формата данных</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>Ошибка восстановления режима связи!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Нажмите кнопку START на анализаторе, чтобы принудительно отключить режим накопителя.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Неверный формат PIN!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>Правильный формат:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Неверный формат серийного номера!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>Анализатор с этой версией аппаратной части не поддерживает:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- автоматический выбор датчиков</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Минимальная требуемая версия аппаратной части: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Необходимо:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- выбрать датчики вручную</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- регистрацию переходных процессов с порогом ниже 150 V</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- установить порог переходных процессов не менее 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Ошибка операции</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>Для данной точки не выделено место на диске.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Вы действительно хотите отключить модуль &lt;b&gt;XR-9&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>После отключения связь с анализатором через XR-9 будет невозможна.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Вы действительно хотите отключить модуль &lt;b&gt;GSM&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>После отключения связь с анализатором через GSM и SMS-оповещения будут невозможны.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Вы действительно хотите отключить модуль &lt;b&gt;WiFi&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>После отключения связь с анализатором через WiFi будет невозможна.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>Вы действительно хотите удалить данные?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Удаление данных</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Форматирование карты памяти удалит все сохраненные данные и восстановит настройки регистрации по умолчанию.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Обновление анализатора удалит все сохраненные данные и восстановит настройки регистрации по умолчанию.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>Заводская конфигурация заменит текущую конфигурацию.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>Вы уже подключены к анализатору.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>Анализатор уже есть в базе анализаторов.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>Пустое название тарифа не допускается.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Пустое название тарифа</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Конфликты:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>Будет использовано первое совпадение.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Обнаружены конфликты тарифных зон</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Тип подключения не позволяет изменить настройки %1.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>Правильное подключение: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>Невозможно создать табличную сводку! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Быстрая сводка</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>Невозможно создать графическую сводку!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>Вы действительно хотите выйти из анализа?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>Вы действительно хотите открыть новый файл анализа?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Открытие нового файла закроет открытое окно.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>Вы действительно хотите открыть анализ?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Открытие анализа закроет открытое окно.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>Невозможно импортировать данные.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Отсутствуют настройки стандарта для точек измерения %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Перед началом регистрации необходимо отправить новые настройки анализатора.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Ошибка настроек стандарта</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>Ошибка! На жестком диске недостаточно места.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Выберите тип данных:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>Ошибка! SD-карта отсутствует или повреждена.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Идет создание отчета. Дождитесь его завершения или прервите его.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>Для показа запрошенного окна анализатор необходимо обновить до новой версии</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>Требуется обновление анализатора</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>Вы действительно хотите выйти из мастера настроек регистрации?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>Все изменения будут потеряны!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>Выбранная конфигурация требует более новой версии встроенного ПО анализатора.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>Требуется обновление прибора.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Недопустимая конфигурация точки измерения</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>Слишком короткий пароль!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>Длина должна быть не менее 8 символов.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Слишком длинный пароль!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>Длина должна быть не более 63 символов.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>Слишком короткий SSID!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>Длина должна быть не менее 1 символа.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>Слишком длинный SSID!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>Длина должна быть не более 32 символов.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>Текущая версия встроенного ПО анализатора не поддерживает режим точки доступа WiFi.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>Для использования всех функций анализатор необходимо обновить до новой версии.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>Невозможно начать регистрацию. Ошибка автоматического определения датчиков. Проверьте подключение датчиков.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Ошибка автоопределения датчиков</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Ошибка удаления данных.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Повторите попытку или сделайте резервную копию данных и удалите память анализатора вручную в меню Анализатор -&gt; Удаление данных.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Конфигурация отправлена</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>Конфигурация успешно отправлена в анализатор.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>Начать регистрацию?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Требуется встроенное ПО версии %1 или новее.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Ошибка установки даты и времени.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>Анализатор распределяет всю карту памяти между точками измерения.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Перед отправкой настроек выделите свободную часть карты точке измерения.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>Данные не выбраны.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Сначала выберите данные точки измерения на временной шкале.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>Файл анализа импортирован другой версией программы и не может быть прочитан этой версией. Импортируйте запись заново.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ошибка сохранения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>Не удалось сохранить список зарегистрированных анализаторов, поэтому измененные напоминания были бы потеряны. Проверьте, что папка пользователя программы доступна для записи, и подтвердите снова.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Сертификат калибровки</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>Не удалось прочитать файл %1, поэтому программа продолжает работу с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>Его содержимое сохранено без изменений в %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Сохранить его копию также не удалось, поэтому программа его не перезаписывает.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Не удалось открыть файл %1.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>Файл не существует, не читается или не является файлом, который открывает программа.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Нет данных для чтения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>Выбранные точки измерения не содержат записанных данных.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Настройки порта не отправлены.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>Анализатор сообщил значение, которое не показывает ни одна кнопка этой страницы. Выберите кнопку в каждой группе, где не выбрано ни одной, и снова нажмите Изменить.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>Анализатор подключен, но его PIN-код не удалось сохранить в списке зарегистрированных анализаторов. Проверьте, что папка пользователя программы доступна для записи.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Файлы настроек (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Файлы анализа (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Файлы конфигурации (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Файлы изображений (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Файлы изображений (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Файлы изображений (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Файлы изображений (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>Файлы HTML (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>Файлы PQDIF (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Файлы Vantrel (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Файлы %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Симулятор</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR26AnalyzerStatus</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Заряд приостановлен</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Зарядка</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Предзаряд</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Неизвестное состояние</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Регистрация остановлена</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Идет регистрация</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Нет карты памяти</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>сбой карты памяти</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Ожидание PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Идет обновление</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Защита от кражи</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Заряд приостановлен</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Зарядка</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Предзаряд</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaAbout</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Получено:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Оставшееся время:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>Переключение режима связи ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Описание нового анализатора:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Тип анализатора:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Дата калибровки:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>Авто PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Изменить PIN-код</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Изменить настройки GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Изменить настройки WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Новый PIN-код</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>Изменение PIN-кода прибора</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>PIN-коды не совпадают.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Неверный формат PIN</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Изменение описания анализатора:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Тип анализатора:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Дата калибровки:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Напоминание об истечении срока</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>Авто PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Изменить PIN-код</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Изменить настройки GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Изменить настройки WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>Изменение PIN-кода GSM</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Старый PIN-код:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Новый PIN-код</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmSettings</name>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>Изменить PIN GSM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>Настройки GSM</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>Авто PIN?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM активна?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>IP-адрес GSM</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>IP-адрес WiFi</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Напоминание</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Удаление анализатора:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>Вы действительно хотите удалить анализатор</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>из базы данных программы?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>Введите PIN-код SIM-карты</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>Разблокировка SIM-карты</translation>
    </message>
    <message>
        <source>PUK:</source>
        <translation>PUK:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbWiFiSettings</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi network SSID to which the analyzer will be connected</source>
        <translation>SSID сети WiFi, к которой будет подключен анализатор</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Пароль сети WiFi, к которой будет подключен анализатор</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Автоматически (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>IP-адрес анализатора, к которому Vantrel будет пытаться подключиться</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Внешний IP-адрес</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Внешний порт</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>Настройки WiFi</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Не удалось подключиться к анализатору. Неверный PIN-код.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>После трех неудачных попыток авторизации связь с анализатором будет заблокирована на 10 минут.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Анализатор заблокирован из-за слишком большого числа неверных попыток ввода PIN.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Введите PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>Сохранить PIN в базе данных</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Установка соединения...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>Подключение USB</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Беспроводное подключение</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Последовательное подключение</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>Подключение GSM</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>Подключение WiFi</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>Подключение карты памяти</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Неопределенное подключение</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Доступные анализаторы:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Поиск анализаторов...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [S/N: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>Обнаруженная карта не соответствует требованиям к производительности или повреждена. Вставьте подходящую карту.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>Обнаруженную карту необходимо отформатировать. Сначала выполните процедуру форматирования карты.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>Карта не обнаружена. Вставьте подходящую карту.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>Обнаруженная карта принадлежит другому анализатору. Введите правильный PIN.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Обнаружена процедура обновления встроенного ПО анализатора. Сначала завершите процедуру обновления.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>Анализатор сейчас подключен к ПК.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Недопустимое состояние анализатора.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Недопустимый аргумент.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>Невозможно установить соединение с анализатором.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStatusOk</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Соединение установлено</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Версия встроенного ПО: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Версия аппаратной части: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>Доступно обновление встроенного ПО</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>ВНИМАНИЕ: карта анализатора будет отформатирована (все данные будут удалены).&lt;br/&gt;&lt;br/&gt;Перед обновлением встроенного ПО сохраните все данные. После завершения обновления и перед началом регистрации данных настройки необходимо выполнить заново. Это поможет избежать расхождений в зарегистрированных данных.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>Обновить встроенное ПО анализатора до последней версии?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Список изменений встроенного ПО</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Не удалось обновить встроенное ПО анализатора.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Ход обновления встроенного ПО анализатора:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>Встроенное ПО анализатора успешно обновлено.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>Срок действия калибровки следующих анализаторов скоро истекает:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Напомнить в следующий раз</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Сертификат калибровки</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>Срок действия калибровки следующих анализаторов истек:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Напомнить в следующий раз</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Активные интерфейсы</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP через GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable1Phase</name>
    <message>
        <source>Phase 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Мгнов.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Изменить
все
цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable4Phase</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Phase 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Фаза 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Мгнов.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Изменить
все
цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableAsymmetry</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Мгнов.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Изменить
все
цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Фаза 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>средн.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Изменить
все
цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Анализатор</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Настройки отображения</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Настройки обновлений</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Тип анализатора по умолчанию:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Добавление прибора в фильтр</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Выберите прибор</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Изменение прибора в фильтре</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Выберите прибор</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Удаление прибора из фильтра</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Открывать в полноэкранном режиме</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Показывать подписи значков</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Стартовое окно при запуске</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Окно выбора режима настроек</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Тарифная зона I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Тарифная зона II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Тарифная зона III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Исключенные приборы</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>Настройки CBEMA</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>Настройки ANSI</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Настройки времени анализа данных</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Настройки тарифов на энергию</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Однозонный тариф</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Многозонные тарифы</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Годовые тарифы</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Настройки анализа данных</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Исключить следующие приборы:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Название прибора</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Отображать время анализа данных по</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Время UTC</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Примечание: изменение настройки времени вступит в силу после загрузки данных анализа.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Язык по умолчанию</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Активные интерфейсы</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Настройки последовательного порта</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP через GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Порты для поиска:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Обновить список портов</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Скорость (бод):</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четная</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечетная</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Обнаружение:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>Не проверять другие
настройки, кроме последних сохраненных</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Отказаться от сохраненных настроек</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Заданные адреса TCP/IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Имя объекта:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Состояние поиска:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>Добавление IP-адреса для GPS-модема</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>Изменение IP-адреса для GPS-модема</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>Удаление IP-адреса для GPS-модема</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Дополнительные данные отчета</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>Настройки CSV</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Настройки отчета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Проверять обновления онлайн</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Искать новое ПО при подключении</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>Анализ изменен. Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>Настройки изменены. Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Номер отчета:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Заголовок отчета:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Номер заявки:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>К протоколу измерений №:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>Допустимые погрешности:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Класс анализатора</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Company logo:</source>
        <translation>Логотип компании:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrGenerateRaportMicroinstallation</name>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>3-phases</source>
        <translation>3 фазы</translation>
    </message>
    <message>
        <source>P &gt; 0</source>
        <translation>P &gt; 0</translation>
    </message>
    <message>
        <source>P = 0</source>
        <translation>P = 0</translation>
    </message>
    <message>
        <source>P &lt; 0</source>
        <translation>P &lt; 0</translation>
    </message>
    <message>
        <source>Power consumption: P &gt; 0</source>
        <translation>Потребление мощности: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Генерация мощности: P &lt; 0</translation>
    </message>
    <message>
        <source>%Pn</source>
        <translation>%Pn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>kW (1-p)</source>
        <translation>kW (1 ф.)</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW (3 ф.)</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>Инвертор (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Порог нечувствительности</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Порог нечувствительности 
по мощности P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Мощность и фаза</translation>
    </message>
    <message>
        <source>Pmax = Pn</source>
        <translation>Pmax = Pn</translation>
    </message>
    <message>
        <source>Pmax &gt; Pn</source>
        <translation>Pmax &gt; Pn</translation>
    </message>
    <message>
        <source>Power inverter value is missing!</source>
        <translation>Не указана мощность инвертора!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>Ошибка преобразования!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>Мощность инвертора должна быть от 0,01 до 100 kW.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>Не указан порог нечувствительности по мощности!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>Порог нечувствительности по мощности</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>превышает допустимое значение 100%!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>больше мощности инвертора!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>должен быть больше 0.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>ниже предела</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Дополнительные данные отчета</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrSettingsCsv</name>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Разделить файл</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Строк в файле:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Столбцов в файле:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Параметры разделителя</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Ограничитель текста:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>для 25 гармоник</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>для 40 гармоник</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>Включить U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>Исключить U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Только 95% времени для Un</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>95% и 100% времени для Un</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>Показать tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>Скрыть tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>Включить RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>Исключить RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>Показать MIN/MAX</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>Скрыть MIN/MAX</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Показать события</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Скрыть события</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>По зарегистрированному стандарту (рекомендуется)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>По стандарту:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>С флагом (прерывания)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>С флагом (перенапряжения, провалы, прерывания)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Синхронное подключение</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Нет синхронного подключения</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Номинальный ток прибора (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Номинал автоматического выключателя (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Просмотр стандарта</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Параметры отчета</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Значение Isc</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Исключить данные</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Создать отчет</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Тип сети</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>Параметры NEC220.87</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>Настройки TDD</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Отчет по стандарту</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Авто (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>Стандарт не выбран!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>Выберите любой доступный вариант в разделе мощности и фазы!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>Для этого отчета требуются данные, зарегистрированные согласно рекомендации %1!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“Микроустановки до 50 kW”</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>ЭБ</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegControlSignalsFormater</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Average (and 3s)</source>
        <translation>Среднее (и 3 с)</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegDateTimeFormater</name>
    <message>
        <source>[month/year]</source>
        <translation>[месяц/год]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[год-месяц]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[месяц/день]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[месяц-день]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[день час]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[час:минута]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[минута:секунда]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[секунда.мс]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[секунда,мс]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[мс.мкс]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[мс,мкс]</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd/yyyy hh:mm:ss</source>
        <translation>MM/dd/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegMainNamer</name>
    <message>
        <source>1-phase</source>
        <translation>1 фаза</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>1 фаза с N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Расщепленная фаза</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>3 фазы, 4 провода</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>3 фазы, 4 провода, звезда</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>3 фазы, 3 провода</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>3 фазы, 3 провода, треугольник</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>3 фазы, 3 провода, звезда</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 элемента</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>3 фазы, 3 провода, треугольник (Арон)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>3 фазы, 3 провода, Арон</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>3 фазы, 3 провода, звезда (Арон)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ элемента (без U L2)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>3 фазы, открытый треугольник</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Датчики: 3 фазы, 4 провода</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Датчики: 3 фазы, 3 провода</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Датчики: 3 фазы (2 ТН, 2 элемента)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegTransientsSamplingFrequencyFormater</name>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>Графики переходных процессов</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Графики переходных процессов (частота дискретизации %1)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>средн.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>мгнов.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>QB</source>
        <translation>QB</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>EP+</source>
        <translation>EP+</translation>
    </message>
    <message>
        <source>EQ+</source>
        <translation>EQ+</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>U H</source>
        <translation>U H</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I H</source>
        <translation>I H</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P H</source>
        <translation>P H</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q H</source>
        <translation>Q H</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U DC</source>
        <translation>U DC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I DC</source>
        <translation>I DC</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U0/U1</source>
        <translation>U0/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0/I1</source>
        <translation>I0/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;st&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;st&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;lt&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;lt&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U IH</source>
        <translation>U IH</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I IH</source>
        <translation>I IH</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Переходный процесс</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>EQ%1L+</source>
        <translation>EQ%1L+</translation>
    </message>
    <message>
        <source>EQ%1C-</source>
        <translation>EQ%1C-</translation>
    </message>
    <message>
        <source>EQ%1L-</source>
        <translation>EQ%1L-</translation>
    </message>
    <message>
        <source>EQ%1C+</source>
        <translation>EQ%1C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Sn</source>
        <translation>Sn</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>80% - CBR</source>
        <translation>80% - CBR</translation>
    </message>
    <message>
        <source>MCL</source>
        <translation>MCL</translation>
    </message>
    <message>
        <source>125% - MCL</source>
        <translation>125% - MCL</translation>
    </message>
    <message>
        <source>EP-</source>
        <translation>EP-</translation>
    </message>
    <message>
        <source>EQ-</source>
        <translation>EQ-</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>TimeFlags</source>
        <translation>TimeFlags</translation>
    </message>
    <message>
        <source>CoefVoltage</source>
        <translation>CoefVoltage</translation>
    </message>
    <message>
        <source>CoefCurrent</source>
        <translation>CoefCurrent</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>Q%1</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2/U1</source>
        <translation>U2/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0</source>
        <translation>I0</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2/I1</source>
        <translation>I2/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FlickerFlags</source>
        <translation>FlickerFlags</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>ev %1</source>
        <translation>ev %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>любая</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Многофазный провал</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Многофазное перенапряжение</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Многофазное прерывание</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>Многофазное RVC</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrHorizontalScalePainter</name>
    <message>
        <source>MICRO_SECOND</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>NANO_SECOND</source>
        <translation>нс</translation>
    </message>
    <message>
        <source>MILLI_SECOND</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>SECOND</source>
        <translation>с</translation>
    </message>
    <message>
        <source>MINUTE</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>HOUR</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>сут</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>мес</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>г</translation>
    </message>
    <message>
        <source>[ns]</source>
        <translation>[нс]</translation>
    </message>
    <message>
        <source>[TRANSLATE_micro_s]</source>
        <translation>[мкс]</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[мс]</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[с]</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[мин]</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[ч]</translation>
    </message>
    <message>
        <source>[d]</source>
        <translation>[сут]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[нед]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[порядок гармоники]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[порядок интергармоники]</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveHarmonicsGraph</name>
    <message>
        <source>Limits U</source>
        <translation>Пределы U</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveInterharmonicsGraph</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CewPlotSupport</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>Флаг и время</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Осциллограмма</translation>
    </message>
    <message>
        <source> S</source>
        <translation> S</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataSummarize</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>мин.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Многофазн.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Экстремум</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Umax</source>
        <translation>Umax</translation>
    </message>
    <message>
        <source>Uss</source>
        <translation>Uss</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Осциллограмма</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Ток I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Крест-фактор U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Крест-фактор I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Мощность P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Мощность Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Мощность S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Мощность D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Energy P</source>
        <translation>Энергия P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Энергия Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Энергия S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Гармоники U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Гармоники I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Напряжение DC</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Ток DC</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Несимметрия U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Несимметрия I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Фликер Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Фликер Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Интергармоники U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Интергармоники I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Control signals UR1</source>
        <translation>Сигнальные напряжения UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Сигнальные напряжения UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Переходный процесс</translation>
    </message>
    <message>
        <source>tan(φ)L+</source>
        <translation>tan(φ)L+</translation>
    </message>
    <message>
        <source>tan(φ)C-</source>
        <translation>tan(φ)C-</translation>
    </message>
    <message>
        <source>tan(φ)L-</source>
        <translation>tan(φ)L-</translation>
    </message>
    <message>
        <source>tan(φ)C+</source>
        <translation>tan(φ)C+</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Мощность Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Мощность S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Перенапряжения</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провалы</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Прерывания</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Энергия </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Измерения (стандарт)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Измерения (стандарт) %n</numerusform>
            <numerusform>Измерения (стандарт) %n</numerusform>
            <numerusform>Измерения (стандарт) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Измерения (пользоват.)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Измерения (пользоват.) %n</numerusform>
            <numerusform>Измерения (пользоват.) %n</numerusform>
            <numerusform>Измерения (пользоват.) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>События %n</numerusform>
            <numerusform>События %n</numerusform>
            <numerusform>События %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Осциллограммы (стандарт)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Осциллограммы (стандарт) %n</numerusform>
            <numerusform>Осциллограммы (стандарт) %n</numerusform>
            <numerusform>Осциллограммы (стандарт) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Осциллограммы (пользоват.)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Осциллограммы (пользоват.) %n</numerusform>
            <numerusform>Осциллограммы (пользоват.) %n</numerusform>
            <numerusform>Осциллограммы (пользоват.) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Осциллограммы (события)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Осциллограммы (события) %n</numerusform>
            <numerusform>Осциллограммы (события) %n</numerusform>
            <numerusform>Осциллограммы (события) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L-L</source>
        <translation>L-L</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>LPlusToLMinus</source>
        <translation>LPlusToLMinus</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Крест-фактор</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Q+</source>
        <translation>Q+</translation>
    </message>
    <message>
        <source>Q-</source>
        <translation>Q-</translation>
    </message>
    <message>
        <source>QL+</source>
        <translation>QL+</translation>
    </message>
    <message>
        <source>QC-</source>
        <translation>QC-</translation>
    </message>
    <message>
        <source>QL-</source>
        <translation>QL-</translation>
    </message>
    <message>
        <source>QC+</source>
        <translation>QC+</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Фазовые углы гармоник</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Мощность гармоник</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несимметрия</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Симметричная составляющая</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Фликер</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Сигнальные напряжения</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionTimeLine</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Конфигурация № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonics</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonicsThd</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonics</name>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonicsTid</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlMeasurementTable</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;S&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;S&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несимметрия</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorTable</name>
    <message>
        <source>U&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Название экрана</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Напряжение DC</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Ток DC</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Крест-фактор напряжения</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Крест-фактор тока</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несимметрия напряжений</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Несимметрия токов</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоники напряжения</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоники тока</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активная мощность</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивная мощность</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Полная мощность</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Мощность искажений</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Потребленная активная энергия</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Отданная активная энергия</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Потребленная реактивная энергия</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Отданная реактивная энергия</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Полная энергия</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Фазовые углы гармоник</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активная мощность гармоник</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивная мощность гармоник</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Voltage interharmonics</source>
        <translation>Интергармоники напряжения</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Интергармоники тока</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>Reactive energy L+</source>
        <translation>Реактивная энергия L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Реактивная энергия C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Реактивная энергия L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Реактивная энергия C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Положительная активная мощность</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>Внимание! Обнаружен конфликт зон %1 в период с %2 по %3, дни недели: %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckAvgMaxPrivate</name>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Мгновенное</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorDialog</name>
    <message>
        <source>Select color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Мощность и энергия</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Конфигурация № 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Конфигурация № 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Конфигурация № 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Конфигурация № 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Вставить (конфигурация № %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>Не удалось скопировать настройки конфигурации № %1.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>Не удалось вставить скопированные настройки в конфигурацию № %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Мощность и энергия</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Настройки регистрации</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorBar</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorView</name>
    <message>
        <source>Time: %1%2
Voltage: %3%4</source>
        <translation>Время: %1%2
Напряжение: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Предыдущая точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Следующая точка</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Тип соединения</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Ступенчатый</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorViewSignals</name>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Signal: %1%2
Threshold: %3%4</source>
        <translation>Сигнал: %1%2
Порог: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Предыдущая точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Следующая точка</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Сгруппированные</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Раздельные</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Все</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+Shift+T</source>
        <translation>Alt+Shift+T</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Значение/длительность</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Осциллограмма</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Пользовательский отчет</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>недель: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>дней: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>время: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Распределение памяти по конфигурациям</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Свободно:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Конфигурация
№</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Распределение памяти</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>(%1 / %2 MB)</source>
        <translation>(%1 / %2 МБ)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgSelector5Widget</name>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Своб.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Анализатор:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключен</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключен</translation>
    </message>
    <message>
        <source>local</source>
        <translation>местное</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Данные времени: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffEditWithName</name>
    <message>
        <source>%1 billing zone</source>
        <translation>%1 тарифная зона</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>Тарифных зон: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Возобновление</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Конфигурация № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Получить настройки</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Отправить все
конфигурации</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Отправить выбранную
конфигурацию</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локально</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Макс. увеличение</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Весь вид</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>Маркер: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlot</name>
    <message>
        <source>Alt+;</source>
        <translation>Alt+;</translation>
    </message>
    <message>
        <source>Alt+'</source>
        <translation>Alt+'</translation>
    </message>
    <message>
        <source>Alt+.</source>
        <translation>Alt+.</translation>
    </message>
    <message>
        <source>Alt+/</source>
        <translation>Alt+/</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotMarkers</name>
    <message>
        <source>Marker Free</source>
        <translation>Свободный маркер</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Режим сравнения</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Скрыть основную гармонику</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Separate graphs</source>
        <translation>Раздельные графики</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Тип кривой</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>CBEMA</source>
        <translation>CBEMA</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Alt+Shift+V</source>
        <translation>Alt+Shift+V</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotPhasor</name>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Данные события</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Данные графика</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Интервал времени / интервал события</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Интервал времени</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Разность 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Разность 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Разность 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Значение %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Наборы шкал графика</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Задать шкалу</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwhTimeLine</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerBase</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Подключить выбранный</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Подключить выбранный </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Сертификат калибровки</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Срок действия:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 месяцев</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 месяцев</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 месяца</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Напомнить за:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделю</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>две недели</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Зарегистрированные приборы</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>Не удалось сохранить базу анализаторов: изменение будет потеряно при закрытии программы.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Распределение памяти</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Синхронизация GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Синхронизация GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Настройки регистрации</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим онлайн</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Настройки цветов</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Анализ данных</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Настройки отчета</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Настройки интерфейсов</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Заводские</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Сигнальные напряжения</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Регистрация</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Отчет по стандарту</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Отчет калькулятора стоимости энергии</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Табличная сводка</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Число параметров:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Включенные данные </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Пользовательский отчет</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Число выборок:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Число измерений:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Число событий:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Отключен</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Идет регистрация</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Регистрация остановлена</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (использовано %1)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Доступная память для
конфигурации №</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Доступная память для
конфигурации № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Значения гармоник</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Значения гармоник</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несимметрия</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwplPhasor</name>
    <message>
        <source>U L1</source>
        <translation>U L1</translation>
    </message>
    <message>
        <source>U L2</source>
        <translation>U L2</translation>
    </message>
    <message>
        <source>U L3</source>
        <translation>U L3</translation>
    </message>
    <message>
        <source>U L1-2</source>
        <translation>U L1-2</translation>
    </message>
    <message>
        <source>U L2-3</source>
        <translation>U L2-3</translation>
    </message>
    <message>
        <source>U L3-1</source>
        <translation>U L3-1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Анализ %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфигурация №</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Не удалось сохранить эти снимки экрана в %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Настройки анализатора</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Время и
безопасность</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Фазы
датчиков</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Беспроводная
связь</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Последовательная
связь</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Дополнительные
настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Настройки программы</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Временные графики</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфигурация №</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Конфигурация № %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Режим онлайн: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>Руководство не найдено:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>Не удалось открыть руководство:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Обновление настроек стандарта</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Обновленные настройки стандартов по умолчанию:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>Нет доступа к папке встроенного ПО</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Онлайн-обновление</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>У вас уже установлена последняя версия программы.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>Не удалось обновить программу.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>Сервер обновлений недоступен. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>Расширенные настройки регистрации не сохранены.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Расширенные настройки регистрации [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Расширенные настройки регистрации%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Отчет</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>Не удалось сохранить анализ как %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Порог повторной синхронизации времени</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Коэффициент повторной синхронизации</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerMemory</name>
    <message>
        <source>Allocation</source>
        <translation>Распределение</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>S/N: %1</translation>
    </message>
    <message>
        <source>FW: %1</source>
        <translation>ВПО: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvDataRetrieval</name>
    <message>
        <source>Configuration No.</source>
        <translation>Конфигурация №</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Использование памяти</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Удалить данные после чтения</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Прочитать данные</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Примечание: 
некоторые функции в симуляторах представлены со значительными упрощениями. 
Флажки выше полностью настраиваются только при подключении к реальному анализатору качества электроэнергии. 
В режиме симулятора точки измерения загружаются все вместе.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Время записи:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Осциллограмма: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Пороговое значение:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Экстремальное значение:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Среднее значение:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Тип события: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonics</name>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Скрыть основную гармонику</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Пределы напряжения</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Зафиксировать основную гармонику</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current THD</source>
        <translation>THD тока</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Амплитуды гармоник тока</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Пределы амплитуд гармоник (относительно основной)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Пределы амплитуд гармоник</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Макс. [A]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage THD</source>
        <translation>THD напряжения</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Амплитуды гармоник напряжения</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Пределы амплитуд гармоник (относительно основной)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Пределы амплитуд гармоник</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Макс. [V]</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Empty files detected.</source>
        <translation>Обнаружены пустые файлы.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Обнаружены недопустимые записи данных (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Нажмите кнопку ОК, чтобы пропустить недопустимые данные и перейти к анализу данных.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 записей агрегирования длиной %2 байт не соответствуют длинам, заданным настройками регистрации (%3): их значения не импортированы.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Импорт данных из файла устаревшего формата</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current TID</source>
        <translation>TID тока</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Амплитуды интергармоник тока</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Пределы амплитуд интергармоник (относительно основной)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Пределы амплитуд интергармоник</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Макс. [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage TID</source>
        <translation>TID напряжения</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Амплитуды интергармоник напряжения</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Пределы амплитуд интергармоник (относительно основной)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Пределы амплитуд интергармоник</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Макс. [V]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurements</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>__TRANSLATE_CELSIUS_DEGREE__</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Parameters configuration</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD относительно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основной гармоники</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Отображение энергии</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Суммарная энергия</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Энергия сеанса</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Калькулятор стоимости энергии</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>Авто (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Временной график</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Отчет по стандарту</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>Отчет CSV</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Пользовательский отчет</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Отчет о стоимости энергии</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Быстрая сводка</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Осциллограмма</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Графическая сводка</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Недостаточно данных.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Значения пределов, не указанные в нормативном документе, приняты из нормативного документа для среднего напряжения.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не удалось сохранить отчет как %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPhasor</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>Невозможно определить</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>CURRENT_RMS</source>
        <translation>I&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_RMS</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CURRENT_SUM</source>
        <translation>ΣI</translation>
    </message>
    <message>
        <source>CURRENT_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Настройка датчиков</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPoint</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Датчики тока</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Датчики напряжения</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> макс. = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Время записи:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Время предзапуска:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Регистрировать внешнюю температуру</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Сигнальные напряжения</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Прочитать данные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Прочитать данные</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardHarmonics</name>
    <message>
        <source>I[%]</source>
        <translation>I[%]</translation>
    </message>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvTimelineSelector</name>
    <message>
        <source>The recording could not be saved as %1.</source>
        <translation>Не удалось сохранить запись как %1.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Подогрев</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Подогрев включен</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Настройка датчиков</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Обратная</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Авто)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(из настроек)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Четность:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Скорость (бод):</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четная</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечетная</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasTimeSecurity</name>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>%1%2:%3</source>
        <translation>%1%2:%3</translation>
    </message>
    <message>
        <source>GPS Signal</source>
        <translation>Сигнал GPS</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>НЕТ СИГНАЛА</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Дата и время в анализаторе:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Часовой пояс в анализаторе:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>Дата и время на ПК:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Настройки безопасности</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Блокировка клавиатуры</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Функция защиты от кражи</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Изменить блокировку клавиатуры</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Коды клавиатуры не совпадают</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Неверный код клавиатуры</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>ДА (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Беспроводные модули</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>SMS-оповещения</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>Связь через XR-9 включена</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>Связь через GSM включена</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>Связь через WiFi включена</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Напряжение, ток</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Мощность гармоник</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD и значения гармоник
относительно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основной гармоники</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Единица значений гармоник</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwInterharmonics</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID и значения интергармоник
относительно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основной гармоники</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Единица значений интергармоник</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Ics</name>
    <message>
        <source>Voltages</source>
        <translation>Напряжения</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Напряжения и токи</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Мощности</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Мощности и гармоники</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Создание</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Получение списка записей</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>Расчет TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Imd</name>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>последовательный порт</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwiReport</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не удалось сохранить отчет как %1.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD рассчитывается по</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>TDD тока</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 гармоникам</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 гармоникам</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>Макс. [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Шкала по номинальным значениям</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Автоматическая шкала</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Шкала по диапазону датчиков</translation>
    </message>
    <message>
        <source>Alt+Shift+N</source>
        <translation>Alt+Shift+N</translation>
    </message>
    <message>
        <source>Alt+Shift+A</source>
        <translation>Alt+Shift+A</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaAbout</name>
    <message>
        <source>Copyright © Vantrel</source>
        <translation>Copyright © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>ВЕБ-САЙТ</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>ЭЛ. ПОЧТА</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaSelectedEvents</name>
    <message>
        <source>Selected events</source>
        <translation>Выбранные события</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Удалить данные</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Форматировать карту</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфигурация №</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Использование памяти</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Размер данных</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Удаление данных</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Форматирование карты</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>Идет форматирование карты. Подождите.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Цвета графиков</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Общие цвета</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Цвета измерений</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Цвета событий</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Крест-фактор напряжения</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Крест-фактор тока</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активная мощность</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивная мощность</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Полная мощность</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Мощность искажений</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активная энергия</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивная энергия</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Полная энергия</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоники напряжения</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоники тока</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазовые углы между гармониками напряжения и тока</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активная мощность гармоник</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивная мощность гармоник</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Постоянная составляющая напряжения</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Постоянная составляющая тока</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Несимметрия напряжений и симметричные составляющие</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Несимметрия токов и симметричные составляющие</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Кратковременная доза фликера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Длительная доза фликера Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Настройки цветов</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Перенапряжения</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провалы</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Прерывания</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Крест-фактор напряжения</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несимметрия напряжений</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Крест-фактор тока</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Несимметрия токов</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активная мощность</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивная мощность</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Полная мощность</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Мощность искажений</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активная энергия</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивная энергия</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Полная энергия</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоники напряжения</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоники тока</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Быстрые изменения напряжения</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Крест-фактор напряжения</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Крест-фактор тока</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активная мощность</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивная мощность</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Полная мощность</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Мощность искажений</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активная энергия</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивная энергия</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Полная энергия</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоники напряжения</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоники тока</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазовые углы между гармониками напряжения и тока</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активная мощность гармоник</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивная мощность гармоник</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Постоянная составляющая напряжения</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Постоянная составляющая тока</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Несимметрия напряжений и симметричные составляющие</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Несимметрия токов и симметричные составляющие</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Кратковременная доза фликера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Длительная доза фликера Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Символ валюты</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Краткий</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Годовые тарифы</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Конфликты настроек</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Многозонный тариф</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Однозонный тариф</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Название тарифа</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Тарифные зоны</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>Пн-Вс 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активная мощность гармоник</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивная мощность гармоник</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Временные графики</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим онлайн</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Настройки режима онлайн</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несимметрия</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Выбор стандарта по умолчанию</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfPhasor</name>
    <message>
        <source>L1, L2, L3</source>
        <translation>L1, L2, L3</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Настройки регистрации по умолчанию</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Из файла</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Путь к файлу</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Временной график</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfWaveforms</name>
    <message>
        <source>Waveforms</source>
        <translation>Осциллограммы</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
</context>
<context>
    <name>Vtl15CeoSingleEventFormater</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&gt; 100 years</source>
        <translation>&gt; 100 лет</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1г </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1мес </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Утренний пиковый тариф</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Вечерний пиковый тариф</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Внепиковый/ночной тариф</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Почасовой тариф</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>тыс.</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>млн</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>млрд</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Стоимость %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Все %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Установить
по умолчанию</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Восстановить
значения
по умолчанию</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Название стандарта</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Неизвестное состояние</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Регистрация остановлена</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Идет регистрация</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Нет карты памяти</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Сбой карты памяти</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Ожидание PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Идет обновление</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>Vtl15CpsEventUnitChoice</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>% fn</source>
        <translation>% fn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>kvar</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>Mvar</source>
        <translation>Mvar</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>kVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>MVA</source>
        <translation>MVA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>MWh</source>
        <translation>MWh</translation>
    </message>
    <message>
        <source>GWh</source>
        <translation>GWh</translation>
    </message>
    <message>
        <source>TWh</source>
        <translation>TWh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>kvarh</source>
        <translation>kvarh</translation>
    </message>
    <message>
        <source>Mvarh</source>
        <translation>Mvarh</translation>
    </message>
    <message>
        <source>Gvarh</source>
        <translation>Gvarh</translation>
    </message>
    <message>
        <source>Tvarh</source>
        <translation>Tvarh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>kVAh</source>
        <translation>kVAh</translation>
    </message>
    <message>
        <source>MVAh</source>
        <translation>MVAh</translation>
    </message>
    <message>
        <source>GVAh</source>
        <translation>GVAh</translation>
    </message>
    <message>
        <source>TVAh</source>
        <translation>TVAh</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgAnalysisGeneralTab</name>
    <message>
        <source>Event info</source>
        <translation>Информация о событии</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Установить как маркер в событиях</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Выберите событие или осциллограмму</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>Нет данных для просмотра</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Сигнальные напряжения</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Время записи:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignalsBox</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Сбросить график</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Выбранные события</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Выбранные события</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Ожидаемый объем памяти</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Общий интервал времени</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Показать многофазные события</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Отчеты и графики</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчеты</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Открыть в новом окне</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Результаты анализа</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgOneMonthBillingZone</name>
    <message>
        <source>Mon-Sun</source>
        <translation>Пн-Вс</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Тарифный калькулятор</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Потребление за сеанс</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Стоимость за сеанс</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Название тарифа</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Число тарифных зон</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Утренний пик</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Вечерний пик</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>#text#</source>
        <translation>#text#</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. 1</source>
        <translation>Конфигурация № 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Конфигурация № 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Конфигурация № 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Конфигурация № 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Время записи:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Время предзапуска:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Переходные процессы</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Регистрировать события (переходные процессы)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Порог (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Регистрировать осциллограммы и графики переходных процессов</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgWireSelector</name>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Phase selection</source>
        <translation>Выбор фаз</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>Поставить отметку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>У построенных линий разное число выборок: ничего не экспортировано.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Не удалось записать файл CSV.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Информация об анализаторе</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Координаты
местоположения</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Состояние зарядки</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Источник питания</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия аппаратной части</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Информация о регистрации</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Состояние анализатора</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Номер 
конфигурации</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Доступная память для
конфигурации №</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Расчетное
время регистрации</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Обнаруженные события</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ДЛИТЕЛЬНОСТЬ</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Текущая конфигурация</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Управление регистрацией</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Стартовое окно</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим онлайн</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Настройки анализатора</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Удаление данных</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>База анализаторов</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Онлайн-обновление</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Каскад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>Не удалось создать файл в этом месте.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>Не удалось прочитать архив анализа.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не удалось полностью записать файл.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип анализатора</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Сигнальное напряжение UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Сигнальное напряжение UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Фазный ток</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Крест-фактор</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Несимметрия и симметричные составляющие </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Фазный ток DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Регистрировать осциллограммы после каждого периода усреднения</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Период расчета мин./макс.:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Регистрировать осциллограммы и RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Регистрировать осциллограммы</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Показать данные</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Маркер</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазовые углы между гармониками напряжения и тока</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активная мощность гармоник</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивная мощность гармоник</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>кило</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>мега</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>гига</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>Отчеты и графики</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчеты</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Открыть в новом окне</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Показать данные</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Показать значения</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Мгнов.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Показать гармоники</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютные</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>Относительно h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>Относительно RMS</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>IL для TDD %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPoint</name>
    <message>
        <source>Voltage transducers</source>
        <translation>Датчики напряжения</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Датчики тока</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Название конфигурации</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Гистерезис обнаружения событий</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Тип сети</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Номинальные значения сети</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Напряжение Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Частота fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Запуск и усреднение</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Период усреднения:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Запуск:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Регистрация по расписанию</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Дополнительные измерения</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>Ток N-проводника</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Измеренный</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Рассчитанный</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>Напряжение N-PE</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Тип датчиков</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>макс. = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Предел тока</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>Макс. tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>Мин. tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>Макс. tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>Мин. tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>Макс. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>Мин. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>Макс. tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>Мин. tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ) (4 квадранта)</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>Макс. tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>Мин. tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>Активная энергия Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Реактивная энергия Eq (4 квадранта)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Полная энергия Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Регистрировать</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   Макс. EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  Макс. EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) Макс. EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) Макс. EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>Реактивная энергия Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Метод расчета реактивной мощности</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>По Будеану</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>Активная мощность P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивная мощность</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Полная мощность S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Мощность искажений</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Реактивная мощность Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Мощность искажений D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Реактивная мощность Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Мощность искажений S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Настройки []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Сигнальные напряжения</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Интервал времени</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% измерений</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
    <message>
        <source>[% Un]</source>
        <translation>[% Un]</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tan(φ) coefficient</source>
        <translation>Коэффициент tan(φ)</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>Коэффициент tan(φ) меньше</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Примечание: порог, равный 0,00, означает отсутствие оценки.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15-минутный tan(φ) (4 квадранта)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15-минутный tan(φ)L+ (1-й квадрант) меньше</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15-минутный tan(φ)C- (2-й квадрант) больше</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15-минутный tan(φ)L- (3-й квадрант) меньше</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15-минутный tan(φ)C+ (4-й квадрант) больше</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15-минутные коэффициенты</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>Регистрация 15-минутных мощностей</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>Регистрация 15-минутного tan(φ)</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10-минутный PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Интервал времени</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% измерений</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% измерений</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% измерений (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% измерений (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Название стандарта</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Период усреднения</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Основной:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Дополнительный:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>+ [% fn]</source>
        <translation>+ [% fn]</translation>
    </message>
    <message>
        <source>+&amp;Delta;f [Hz]</source>
        <translation>+&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>- [% fn]</source>
        <translation>- [% fn]</translation>
    </message>
    <message>
        <source>-&amp;Delta;f [Hz]</source>
        <translation>-&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>Mains frequency (no synchronous connection)</source>
        <translation>Частота сети (нет синхронного подключения)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Медленные изменения напряжения</translation>
    </message>
    <message>
        <source>+ [% Un]</source>
        <translation>+ [% Un]</translation>
    </message>
    <message>
        <source>+&amp;delta;U [%]</source>
        <translation>+&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>- [% Un]</source>
        <translation>- [% Un]</translation>
    </message>
    <message>
        <source>-&amp;delta;U [%]</source>
        <translation>-&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;1%&lt;/sub&gt;</source>
        <translation>Допуск U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Допуск U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Кратковременная доза фликера Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Длительная доза фликера Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Несимметрия напряжений U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Несимметрия напряжений U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несимметрия напряжений</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Flicker severity</source>
        <translation>Доза фликера</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Ниже экстремального</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Выше экстремального</translation>
    </message>
    <message>
        <source>≤ f</source>
        <translation>≤ f</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBaseNew</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Включить регистрацию по:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Период усреднения</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Основной:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Дополнительный:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Перенапряжения</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Прерывания</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Порог кратковременного/длительного прерывания</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[с]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Порог мгновенного прерывания</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Порог кратковременного прерывания</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Порог длительного прерывания</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Порог очень длительного прерывания</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Порог катастрофического прерывания</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провалы</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Быстрые изменения напряжения (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Интервал времени</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% измерений</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% измерений</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>% измерений (3 с)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>% измерений (10 мин)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Пределы амплитуд гармоник</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Коэффициент гармоник</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% измерений (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% измерений (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Амплитуды гармоник напряжения</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Порог [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Амплитуды гармоник тока</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>≥</source>
        <translation>≥</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Показать гармоники</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечетные</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четные</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Пределы нечетных гармоник</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Пределы четных гармоник [%]: нечетные гармоники выше *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Пределы нечетных и четных гармоник</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Амплитуды интергармоник напряжения</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Интервал времени</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% измерений</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Пределы амплитуд интергармоник</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоники</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Интергармоники</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Быстрая сводка</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Анализ данных</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>Временная папка не может вместить запись.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Крест-фактор</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Несимметрия и симметричные составляющие</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Фликер</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Кратковременная доза фликера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Длительная доза фликера Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Междуфазное напряжение</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Регистрировать по общему усреднению (среднее значение)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Регистрировать осциллограммы после каждого периода усреднения</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Период расчета мин./макс.:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Регистрировать быстрые изменения напряжения (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Регистрировать осциллограммы и RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Регистрировать события</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Канал напряжения</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Перенапряжения</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провалы</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Прерывания</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Превышение напряжения N-PE</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Изменения формы кривой</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Время блокировки</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Скачки фазы</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>Регистрировать напряжение L+/L-</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Функция не поддерживается выбранным анализатором</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Регистрировать осциллограммы</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Фазное напряжение</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Фазное напряжение DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Междуфазное напряжение DC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvasAdditional</name>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайский (упрощенный)</translation>
    </message>
</context>
<context>
    <name>Vtl::ChangelogGetter</name>
    <message>
        <source>OQT-R18_EN.html</source>
        <translation>OQT-R18_EN.html</translation>
    </message>
    <message>
        <source>OQT-R26_R26K_R26Kx_EN.html</source>
        <translation>OQT-R26_R26K_R26Kx_EN.html</translation>
    </message>
    <message>
        <source>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</source>
        <translation>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</translation>
    </message>
    <message>
        <source>OQT-R57_EN.html</source>
        <translation>OQT-R57_EN.html</translation>
    </message>
    <message>
        <source>HQZ-R57_EN.html</source>
        <translation>HQZ-R57_EN.html</translation>
    </message>
    <message>
        <source>CHANGELOG_EN/</source>
        <translation>CHANGELOG_EN/</translation>
    </message>
</context>
<context>
    <name>Vtl::ClampsTypeSettingsController</name>
    <message>
        <source> max = </source>
        <translation> макс. = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (требуется мин. аппаратная версия HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Мастер настроек регистрации</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Запустите мастер настроек регистрации для простой настройки анализатора. Отправьте настройки в анализатор и начните регистрацию для исследования сети.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Расширенные настройки регистрации</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Откройте окно настроек регистрации для расширенной настройки. Отправьте настройки в анализатор и начните регистрацию для исследования сети.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Открыть файл настроек</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Откройте сохраненный файл настроек. Отправьте настройки в анализатор и начните регистрацию для исследования сети.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Настройки регистрации</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Использовать только расширенные настройки регистрации</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>Мастер настроек регистрации недоступен в этой версии программы. Используйте расширенные настройки регистрации.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Выпущена новая версия программы.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>Установить ее сейчас?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>Больше не спрашивать для этой версии</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Ошибка обновления программы</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Не удалось обновить программу до новой версии.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Если проблема повторяется, загрузите установщик с нашего веб-сайта.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Загружается новая версия</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Загрузка встроенного ПО</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Настройка и регистрация</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Настройте анализатор и начните регистрацию для исследования сети.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим онлайн</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Просматривайте осциллограммы, векторы и значения измерений в реальном времени.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Получить записанные данные</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Получите данные из анализатора. Просматривайте результаты на графиках и в таблицах. Анализируйте и создавайте отчеты.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Открыть файл данных</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Откройте сохраненный файл данных. Просматривайте результаты на графиках и в таблицах. Анализируйте и создавайте отчеты.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Стартовое окно</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Выберите действие:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Показывать это окно при запуске</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Настройки:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Имя сети (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>Желаемый SSID сети WiFi, создаваемой анализатором</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Желаемый пароль сети WiFi, создаваемой анализатором</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Подтверждение желаемого пароля сети WiFi, создаваемой анализатором</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Восстанавливает настройки по умолчанию</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>Настройки WiFi:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Отменить измененные настройки</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Сохранить настройки в базе анализаторов</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Сохранить настройки в базе анализаторов и отправить их в анализатор</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Функция не поддерживается текущей версией встроенного ПО. Обновите встроенное ПО анализатора</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Мастер настроек регистрации</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Выберите способ запуска регистрации</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Интервал измерения</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Выберите интервал измерения</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;Помните!&lt;/b&gt; Чем меньше интервал измерения, тем больше объем регистрируемых данных. Для длительной регистрации рекомендуется задать больший интервал измерения.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Тип датчиков</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Выберите тип датчиков</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Номин. напряжение Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Выберите значение номинального напряжения Un</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Номинальная частота fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Выберите значение номинальной частоты fn</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Тип сети</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Выберите тип сети</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Расписание регистрации</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Задайте расписание регистрации</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Выберите модель анализатора</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Выберите анализатор:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Сводка мастера</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>Что сделать с конфигурацией?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Отправить настройки</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Отправить конфигурацию в анализатор.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Сохранить конфигурацию анализатора в файл.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Перейти к расширенным настройкам регистрации.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Сценарии</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Выберите одну из предопределенных конфигураций</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Выберите сценарий:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Выберите стандарт:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Дополнительный период усреднения:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Сценарий %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Стандарт %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Все параметры</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Регистрация данных (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Исследование сети / энергоаудит</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>Гармоники по классу A</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>Качество электроэнергии по классу A</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>Гармоники по классу S</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>Качество электроэнергии по классу S</translation>
    </message>
</context>
<context>
    <name>ZulCegValueTypeNamer</name>
    <message>
        <source>Uh%1</source>
        <translation>Uh%1</translation>
    </message>
    <message>
        <source>Ih%1</source>
        <translation>Ih%1</translation>
    </message>
    <message>
        <source>Ph%1</source>
        <translation>Ph%1</translation>
    </message>
    <message>
        <source>Qh%1</source>
        <translation>Qh%1</translation>
    </message>
    <message>
        <source>THDU</source>
        <translation>THDU</translation>
    </message>
    <message>
        <source>THDI</source>
        <translation>THDI</translation>
    </message>
</context>
</TS>